// The war chart window: two line charts of the war's history.

#include "ui/WarChart.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cmath>

#include "ui/Edition.h"
#include "ui/Palette.h"
#include "ui/Placement.h"
#include "ui/Style.h"
#include "world/WorldRules.h"

namespace tarnel::ui {

namespace {

constexpr int kMargin = 8;  // around and between the panels
constexpr int kLegendRowHeight = 20;  // a row of names under the panels
constexpr int kFrameWidth = 2;  // the red frame of a panel, as on the main window

const QColor kNeutralGrey{128, 128, 128};
const QColor kGridGrey{224, 224, 224};
const QColor kAxisGrey{96, 96, 96};
// How far each line of provinces (neutral, lord 1..3) is drawn from its
// value, in pixels: less than a third of a province.
constexpr std::array<double, 4> kLineApart = {3, -3, -1, 1};
// The yellow of the main window's turn marker, let through.
const QColor kSeasonMark{255, 255, 0, 120};

// Lord 1..3 in their map colours (in the chosen palette); the neutral
// provinces in grey, since their map colour, white, would not show on the
// white panel.
QColor SeriesColour(int series) {
  if (series == 0) return kNeutralGrey;
  return ShownQColor(LordColor(series));
}

// No colour alone tells the lines apart: each has a dash of its own and,
// where the seasons stand apart, dots of a shape of its own.
Qt::PenStyle SeriesDash(int series) {
  constexpr std::array<Qt::PenStyle, 4> kDashes = {Qt::DashDotLine, Qt::SolidLine, Qt::DashLine,
                                                   Qt::DotLine};
  return kDashes[static_cast<std::size_t>(series)];
}

void PaintMarker(QPainter& painter, QPointF at, int series) {
  constexpr double r = 2.5;
  switch (series) {
    case 1: painter.drawEllipse(at, r, r); break;
    case 2: painter.drawRect(QRectF(at.x() - r, at.y() - r, 2 * r, 2 * r)); break;
    case 3:
      painter.drawPolygon(QPolygonF(
          {at + QPointF(0, -r - 0.5), at + QPointF(r + 0.5, r), at + QPointF(-r - 0.5, r)}));
      break;
    default:
      painter.drawPolygon(QPolygonF({at + QPointF(0, -r - 0.5), at + QPointF(r + 0.5, 0),
                                     at + QPointF(0, r + 0.5), at + QPointF(-r - 0.5, 0)}));
  }
}

int Value(const SeasonRecord& record, int chart, int series) {
  const auto s = static_cast<std::size_t>(series);
  return chart == WarChart::kProvinceChart ? record.provinces[s] : record.soldiers[s];
}

// A frame of bands inside the rectangle: whole pixels at every scale.
void PaintFrame(QPainter& painter, const QRect& r, const QColor& colour, int width) {
  painter.fillRect(QRect(r.left(), r.top(), r.width(), width), colour);
  painter.fillRect(QRect(r.left(), r.bottom() - width + 1, r.width(), width), colour);
  painter.fillRect(QRect(r.left(), r.top(), width, r.height()), colour);
  painter.fillRect(QRect(r.right() - width + 1, r.top(), width, r.height()), colour);
}

// Pixel positions of the plot: a value 0..top runs from the bottom row to
// the top row, a year across from the left column to the right one, each
// at the centre of its pixel so that one-pixel lines stay sharp.
double YOf(const QRect& plot, double value, int top) {
  return plot.top() + 0.5 + (plot.height() - 1) * (1.0 - value / top);
}

double XOf(const QRect& plot, double year, double first, double last) {
  return plot.left() + 0.5 + (plot.width() - 1) * (year - first) / (last - first);
}

double PixelCentre(double position) { return std::floor(position) + 0.5; }

}  // namespace

AxisScale ScaleFor(int largest, int least) {
  // No war has more than 1400 soldiers; a damaged record must not overflow.
  const int value = std::clamp(std::max(largest, least), 1, 100'000'000);
  for (int power = 1;; power *= 10)
    for (int factor : {1, 2, 5}) {
      const int step = factor * power;
      const int steps = (value + step - 1) / step;
      if (steps <= 5) return {steps * step, step};
    }
}

int YearStep(double pixelsPerYear, double minSpacing) {
  for (int power = 1; power < 100000; power *= 10)
    for (int factor : {1, 2, 5})
      if (factor * power * pixelsPerYear >= minSpacing) return factor * power;
  return 100000;
}

double CloseOfSeason(int year, int season) {
  const int seasonOfYear = (season + 1) % 4;  // spring 0 .. winter 3
  return year + (seasonOfYear + 1) / 4.0;
}

WarChart::WarChart()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      opening_(OpeningForces()) {
  setObjectName("WarChart");
  setWindowTitle(QCoreApplication::translate("WarChart", "Tarnel - 戦況グラフ"));
  // It comes up beside the main window and leaves the keyboard there.
  setAttribute(Qt::WA_ShowWithoutActivating);
  ApplyWindowBackground(this);
  resize(kDefaultSize);
  setMinimumSize(kLeastSize);
  connect(&PaletteNotifier::Instance(), &PaletteNotifier::changed, this,
          qOverload<>(&QWidget::update));
  DescribeFigures();
}

// A screen reader reads the chart as a table of the latest figures: a row
// per side with its provinces and soldiers.
void WarChart::DescribeFigures() {
  const SeasonRecord& latest = history_.empty() ? opening_ : history_.back();
  QStringList rows;
  for (int series : {1, 2, 3, 0}) {
    const auto s = static_cast<std::size_t>(series);
    const QString name = series == 0 ? QCoreApplication::translate("WarChart", "空き国")
                                     : ShownPersonName(lordNames_[s]);
    rows << QCoreApplication::translate("WarChart", "%1：%2国、兵 %3")
                .arg(name.isEmpty() ? QStringLiteral("-") : name)
                .arg(latest.provinces[s])
                .arg(latest.soldiers[s]);
  }
  setAccessibleName(windowTitle());
  setAccessibleDescription(rows.join(QCoreApplication::translate("WarChart", "。")) +
                           QCoreApplication::translate("WarChart", "。"));
}

void WarChart::SetData(const WarChartData& data) {
  history_ = data.history;
  lordNames_ = data.lordNames;
  DescribeFigures();
  update();
}

void WarChart::ToggleBeside(const QWidget& main, const QRect& crowded) {
  if (isVisible())
    hide();
  else
    ShowBeside(main, crowded);
}

void WarChart::ShowBeside(const QWidget& main, const QRect& crowded) {
  // Before it is first shown the window system has not told us how thick
  // our frame is; the main window's is the best guess.
  const QRect mainFrame = main.frameGeometry();
  const QMargins frame = FrameMargins(mainFrame, main.geometry());
  const QScreen* screen = main.screen() ? main.screen() : QGuiApplication::primaryScreen();
  if (screen) {
    // A chart made small where room was short grows again where there is room.
    const QRect place =
        PlaceBeside(mainFrame, size().expandedTo(kDefaultSize).grownBy(frame),
                    kLeastSize.grownBy(frame), screen->availableGeometry(), crowded);
    resize(place.size().shrunkBy(frame));
    move(place.topLeft());  // a window's position is its frame's
  }
  show();
}

QRect WarChart::PanelRect(int chart) const {
  if (width() >= height() * 3 / 2) {
    const int panelWidth = (width() - 3 * kMargin) / 2;
    return QRect(kMargin + chart * (panelWidth + kMargin), kMargin, panelWidth,
                 height() - 2 * kMargin - LegendHeight());
  }
  const int panelHeight = (height() - 3 * kMargin - LegendHeight()) / 2;
  return QRect(kMargin, kMargin + chart * (panelHeight + kMargin), width() - 2 * kMargin,
               panelHeight);
}

QRect WarChart::PlotArea(int chart) const {
  // Room for the title above, the value labels left and the years below.
  return PanelRect(chart).adjusted(46, 30, -14, -24);
}

WarChart::Span WarChart::TimeSpan() const {
  const SeasonDate now = seasonInProgress();
  const double endOfNow = CloseOfSeason(now.year, now.season);
  // Whole years, at least the first one, ending with the season in progress.
  const double first = kFirstYear;
  return {first, std::max(first + 1, std::ceil(endOfNow - 1e-9))};
}

AxisScale WarChart::ScaleOf(int chart) const {
  if (chart == kProvinceChart) {
    const int step = PlotArea(chart).height() >= 7 * 16 ? 2 : 7;
    return {kProvinces, step};
  }
  int largest = 0;
  for (int series = 0; series < 4; ++series) {
    largest = std::max(largest, Value(opening_, chart, series));
    for (const SeasonRecord& record : history_)
      largest = std::max(largest, Value(record, chart, series));
  }
  return ScaleFor(largest, 50);
}

void WarChart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const Span span = TimeSpan();
  PaintChart(painter, kProvinceChart, span);
  PaintChart(painter, kSoldierChart, span);
  PaintLegend(painter);
}

void WarChart::PaintChart(QPainter& painter, int chart, const Span& span) const {
  const QRect panel = PanelRect(chart);
  const QRect plot = PlotArea(chart);
  if (plot.width() < 8 || plot.height() < 8) return;
  painter.fillRect(panel, kPanelWhite);
  PaintFrame(painter, panel, kFrameRed, kFrameWidth);

  painter.setFont(GameFont(11.25));
  painter.setPen(Qt::black);
  const QRect titleRow(panel.left() + 10, panel.top() + 6, panel.width() - 20, 18);
  painter.drawText(titleRow, Qt::AlignLeft | Qt::AlignVCenter,
                   chart == kProvinceChart ? QCoreApplication::translate("WarChart", "支配国数")
                                           : QCoreApplication::translate("WarChart", "総兵力"));
  if (chart == kProvinceChart) {
    const SeasonDate now = seasonInProgress();
    painter.drawText(
        titleRow, Qt::AlignRight | Qt::AlignVCenter,
        QCoreApplication::translate("WarChart", "現在　%1年%2")
            .arg(now.year)
            .arg(QCoreApplication::translate("Season", SeasonChar(now.season).c_str())));
  }

  const AxisScale scale = ScaleOf(chart);
  PaintSeasonInProgress(painter, plot, span);
  PaintValueAxis(painter, plot, scale);
  PaintTimeAxis(painter, panel, plot, span);
  PaintLines(painter, chart, plot, span, scale);
}

void WarChart::PaintSeasonInProgress(QPainter& painter, const QRect& plot, const Span& span) const {
  const SeasonDate now = seasonInProgress();
  const double end = CloseOfSeason(now.year, now.season);
  const double left = XOf(plot, end - 0.25, span.first, span.last);
  const double right = XOf(plot, end, span.first, span.last);
  // A season of a long war is narrower than a pixel; the mark never is.
  const int x0 = int(std::floor(left));
  const int x1 = std::max(int(std::ceil(right)), x0 + 3);
  painter.fillRect(QRect(QPoint(x0, plot.top()), QPoint(x1 - 1, plot.bottom())) & plot,
                   kSeasonMark);
}

void WarChart::PaintValueAxis(QPainter& painter, const QRect& plot, const AxisScale& scale) const {
  painter.setFont(DefaultFont());
  for (int value = 0; value <= scale.top; value += scale.step) {
    const double y = PixelCentre(YOf(plot, value, scale.top));
    painter.setPen(QPen(value == 0 ? kAxisGrey : kGridGrey, 1));
    painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right() + 1, y));
    painter.setPen(Qt::black);
    painter.drawText(QRectF(plot.left() - 44, y - 8, 38, 16), Qt::AlignRight | Qt::AlignVCenter,
                     QString::number(value));
  }
}

void WarChart::PaintTimeAxis(QPainter& painter, const QRect& panel, const QRect& plot,
                             const Span& span) const {
  painter.setFont(DefaultFont());
  const double pixelsPerYear = (plot.width() - 1) / (span.last - span.first);
  const int step = YearStep(pixelsPerYear, 44);
  const int firstLabel = int(std::ceil(span.first / step)) * step;
  for (int year = firstLabel; year <= span.last; year += step) {
    const double x = PixelCentre(XOf(plot, year, span.first, span.last));
    painter.setPen(QPen(year == span.first ? kAxisGrey : kGridGrey, 1));
    painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom() + 4));
    // Centred under its line, but never over the panel's frame.
    const QString label = QCoreApplication::translate("WarChart", "%1年").arg(year);
    const double width = painter.fontMetrics().horizontalAdvance(label) + 2;
    const double inner = panel.right() - kFrameWidth - 2;
    const double left = std::min(x - width / 2, inner - width);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(left, plot.bottom() + 5, width, 16), Qt::AlignHCenter | Qt::AlignTop,
                     label);
  }
}

void WarChart::PaintLines(QPainter& painter, int chart, const QRect& plot, const Span& span,
                          const AxisScale& scale) const {
  painter.save();
  painter.setClipRect(plot.adjusted(-5, -5, 5, 5));
  painter.setRenderHint(QPainter::Antialiasing);
  const double pixelsPerSeason = (plot.width() - 1) / (span.last - span.first) / 4;
  // Neutral first and lord 1 last, so the lords' lines lie on top.
  for (int series : {0, 3, 2, 1}) {
    const QColor colour = SeriesColour(series);
    QPainterPath path;
    std::vector<QPointF> points;
    points.reserve(history_.size() + 1);
    // Lords who hold as many provinces as each other would hide one
    // another: each line sits a little apart, so equal lines run side by
    // side. Soldiers seldom tie but at 0, where the lords' lines lie on top.
    const double apart =
        chart == kProvinceChart ? kLineApart[static_cast<std::size_t>(series)] : 0.0;
    const auto add = [&](const SeasonRecord& record) {
      points.emplace_back(
          XOf(plot, CloseOfSeason(record.year, record.season), span.first, span.last),
          YOf(plot, Value(record, chart, series), scale.top) + apart);
    };
    add(opening_);
    for (const SeasonRecord& record : history_) add(record);
    path.moveTo(points.front());
    for (std::size_t i = 1; i < points.size(); ++i) path.lineTo(points[i]);
    painter.setPen(QPen(colour, 2, SeriesDash(series), Qt::FlatCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    // Dots while the seasons stand well apart: each close can be told.
    if (pixelsPerSeason >= 10) {
      painter.setPen(Qt::NoPen);
      painter.setBrush(colour);
      for (const QPointF& p : points) PaintMarker(painter, p, series);
    }
  }
  painter.restore();
}

// The legend's entries where they go: a line and marker, then the name,
// left to right, on as many rows as the chart's width needs, so that a
// narrow chart (beside the main window on a small screen) cuts no name.
std::vector<WarChart::LegendEntry> WarChart::LegendLayout() const {
  const QFontMetrics metrics(GameFont(11.25));
  const int left = kMargin + 6, right = width() - kMargin;
  std::vector<LegendEntry> entries;
  int x = left, row = 0;
  for (int series : {1, 2, 3, 0}) {
    const QString name = series == 0
                             ? QCoreApplication::translate("WarChart", "空き国")
                             : ShownPersonName(lordNames_[static_cast<std::size_t>(series)]);
    const int textWidth = metrics.horizontalAdvance(name);
    if (x > left && x + 24 + textWidth > right) {
      x = left;
      ++row;
    }
    entries.push_back({series, name, QPoint(x, row), textWidth});
    x += 24 + textWidth + 18;
  }
  return entries;
}

int WarChart::LegendHeight() const {
  return 4 + kLegendRowHeight * (LegendLayout().back().at.y() + 1);
}

void WarChart::PaintLegend(QPainter& painter) const {
  const int top = height() - kMargin - LegendHeight() + 4;
  painter.setFont(GameFont(11.25));
  for (const LegendEntry& entry : LegendLayout()) {
    const int rowTop = top + entry.at.y() * kLegendRowHeight;
    const int x = entry.at.x();
    const int middle = rowTop + kLegendRowHeight / 2;
    painter.save();
    painter.setPen(QPen(SeriesColour(entry.series), 2, SeriesDash(entry.series), Qt::FlatCap));
    painter.drawLine(QPointF(x, middle), QPointF(x + 20, middle));
    painter.setPen(Qt::NoPen);
    painter.setBrush(SeriesColour(entry.series));
    painter.setRenderHint(QPainter::Antialiasing);
    PaintMarker(painter, QPointF(x + 10, middle), entry.series);
    painter.restore();
    painter.setPen(Qt::black);
    painter.drawText(QRect(x + 24, rowTop, entry.textWidth + 2, kLegendRowHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, entry.name);
  }
}

// A message, a chooser or a question of the game is application modal and
// would leave the chart's close button and Esc dead while it waits. The chart
// then becomes the waiting window's own (its transient), which Qt leaves
// usable; its keys still go to the main window, whose game ignores them
// until the wait is over. When that window goes, the chart is its own again,
// or the next waiting window's.
bool WarChart::event(QEvent* event) {
  if (event->type() == QEvent::WindowBlocked) StayOpenTo(QGuiApplication::modalWindow());
  return QWidget::event(event);
}

void WarChart::StayOpenTo(QWindow* modal) {
  if (!modal || !windowHandle() || windowHandle()->transientParent() == modal) return;
  disconnect(modalHidden_);
  // Queued: by then the window has left Qt's list of waiting windows.
  modalHidden_ = connect(
      modal, &QWindow::visibleChanged, this,
      [this](bool visible) {
        if (!visible) LeaveModal();
      },
      Qt::QueuedConnection);
  windowHandle()->setTransientParent(modal);
}

// Blocked again by an outer waiting window, the chart follows that one.
void WarChart::LeaveModal() {
  disconnect(modalHidden_);
  if (windowHandle()) windowHandle()->setTransientParent(nullptr);
}

void WarChart::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    hide();
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace tarnel::ui
