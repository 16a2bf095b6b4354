#include "ui/MessageWindow.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QTextLayout>

#include <cmath>
#include <limits>
#include <vector>

#include "ui/Accessibility.h"
#include "ui/Pace.h"
#include "ui/Pixels.h"
#include "ui/Style.h"

namespace tarnel::ui {

namespace {

// The message text, set line by line at a fixed pitch. The game font's own
// leading makes its lines 24 px apart, which pushes the fourth line of a
// province report (its soldiers) below the 73-px label; at 18 px the four
// lines fit, and CJK glyphs still do not touch.
//
// A last line that names a path keeps to one line: a long path would push
// itself and what comes before it out of the label. It is shortened in the
// middle, so that its start and the file's whole name stay readable.
QString ShortenedPath(const QString& line, const QFontMetrics& metrics, int width) {
  if (metrics.horizontalAdvance(line) <= width) return line;
  const qsizetype slash = line.lastIndexOf(QLatin1Char('/'));
  if (slash > 0) {
    const QString name = line.mid(slash);
    const int room = width - metrics.horizontalAdvance(name);
    if (room >= width / 3)
      return metrics.elidedText(line.left(slash), Qt::ElideMiddle, room) + name;
  }
  return metrics.elidedText(line, Qt::ElideMiddle, width);
}

class MessageText final : public ClickLabel {
 public:
  static constexpr qreal kLinePitch = 18.0;
  using ClickLabel::ClickLabel;

  void SetLastLineIsPath(bool isPath) { lastLineIsPath_ = isPath; }
  // Lines from `top` down (in the label's pixels) end at `width`, short of
  // the portrait beside them; a large `top` leaves every line its width.
  void KeepClearBelow(int top, int width) {
    portraitTop_ = top;
    besidePortrait_ = width;
  }

  // The height the painted lines take, so that a check of the label (and
  // any layout) sees what is drawn rather than the font's own leading.
  int heightForWidth(int width) const override {
    return int(std::ceil(LayOut(width) * kLinePitch));
  }
  // The rows of the painted lines, in the label's pixels: each a pitch
  // high (the glyphs keep inside it) and as wide as its letters.
  std::vector<QRectF> LineRects() const {
    std::vector<QRectF> rects;
    LayOut(width(), nullptr, &rects);
    return rects;
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setClipRect(rect());
    painter.setPen(palette().color(QPalette::WindowText));
    LayOut(width(), &painter);
  }

 private:
  // The width of the line that starts at `y`.
  int WidthAt(qreal y, int width) const {
    return y + kLinePitch > portraitTop_ ? std::min(width, besidePortrait_) : width;
  }

  // Lays the text out at `width`, line by line at the fixed pitch, and
  // draws it when given a painter; the number of lines.
  int LayOut(int width, QPainter* painter = nullptr, std::vector<QRectF>* rects = nullptr) const {
    int lines = 0;
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    qreal y = 0;
    QStringList paragraphs = text().split(QChar('\n'));
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
      const bool path = lastLineIsPath_ && i == paragraphs.size() - 1;
      const QString paragraph =
          path ? ShortenedPath(paragraphs[i], fontMetrics(), WidthAt(y, width)) : paragraphs[i];
      QTextLayout layout(paragraph, font());
      layout.setTextOption(option);
      layout.beginLayout();
      for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(WidthAt(y, width));
        line.setPosition(QPointF(0, y - (line.ascent() + line.descent() - kLinePitch) / 2));
        // A line's row: its pitch high, as wide as its letters.
        if (rects) rects->push_back(QRectF(0, y, line.naturalTextWidth(), kLinePitch));
        ++lines;
        y += kLinePitch;
      }
      layout.endLayout();
      if (painter) layout.draw(painter, QPointF(0, 0));
    }
    return lines;
  }

  bool lastLineIsPath_ = false;
  int portraitTop_ = std::numeric_limits<int>::max();
  int besidePortrait_ = std::numeric_limits<int>::max();
};

// The window's layout at its first size; a message of more lines than the
// text area holds makes the window taller by whole lines, and everything
// below the text moves down with its bottom edge.
constexpr QSize kWindowSize{416, 208};
constexpr QRect kTextArea{32, 72, 353, 73};
constexpr QRect kPortrait{328, 120, 48, 64};
constexpr int kPortraitGap = 4;  // between a line's end and the portrait
constexpr int kMostLines = 24;  // far more than any message of the game has

}  // namespace

MessageWindow::MessageWindow(QWidget* parent)
    : ModalWindow(parent, Qt::Tool | Qt::FramelessWindowHint) {
  setObjectName("Form5");
  // Seen only in a task bar or a window list.
  setWindowTitle(QCoreApplication::translate("MessageWindow", "Tarnel - メッセージ"));
  setFixedSize(kWindowSize);
  ApplyWindowBackground(this);

  // Back to front; the portrait lies over the end of the text, the button
  // over everything.
  panel_ = MakePanel(this, "Shape3_10", QRect(16, 16, 385, 177));
  lowerCorners_[1] = MakeCornerSquare(this, "Shape3_1", {392, 184});
  lowerCorners_[0] = MakeCornerSquare(this, "Shape3_0", {8, 184});
  MakeCornerSquare(this, "Shape3_13", {392, 8});
  MakeCornerSquare(this, "Shape3_11", {8, 8});
  frame_ = MakeOuterFrame(this, "Shape1", QRect(0, 0, 417, 209));
  image2_ = new PortraitLabel(this, "Image2", QRect(192, 8, 32, 32));
  labelMsg_ = new MessageText(this);
  labelMsg_->setObjectName("LabelMsg");
  labelMsg_->setGeometry(kTextArea);
  labelMsg_->setFont(GameFont(14.25));
  labelMsg_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  labelMsg_->setWordWrap(true);
  SetLabelTextColor(labelMsg_, kTextBlue);
  imageK_ = new PortraitLabel(this, "ImageK", kPortrait);
  // "O  K", spaced as the game always had it; other editions say OK plainly.
  command1_ = new QPushButton(QCoreApplication::translate("MessageWindow", "O  K"), this);
  command1_->setObjectName("Command1");
  command1_->setGeometry(168, 160, 81, 25);
  command1_->setFont(DefaultFont());
  command1_->setAutoDefault(true);
  connect(command1_, &QPushButton::clicked, this, &MessageWindow::Close);

  timer1_.setObjectName("Timer1");
  timer1_.setInterval(kAutoCloseMs);
  timer1_.setSingleShot(true);
  timer1_.setTimerType(Qt::PreciseTimer);  // never early, not even by a few percent
  connect(&timer1_, &QTimer::timeout, this, &MessageWindow::Close);
  DescribeMessageWindow(*this);
}

void MessageWindow::SetGameIcon(const QImage& icon) { image2_->setImage(icon); }

void MessageWindow::ShowMessage(const QString& text, const QImage& portrait, bool autoClose,
                                bool lastLineIsPath, MessageTiming timing) {
  labelMsg_->setText(ToDisplayText(text));
  static_cast<MessageText*>(labelMsg_)->SetLastLineIsPath(lastLineIsPath);
  // The whole path, however it was shortened on screen.
  labelMsg_->setToolTip(lastLineIsPath ? labelMsg_->text().section(QChar('\n'), -1) : QString());
  setAccessibleDescription(SpokenText(text));  // read out with the window
  imageK_->setImage(portrait);
  FitToText(!portrait.isNull());
  CentreOnScreen();
  command1_->setFocus();
  // A fresh start for every message: nothing left over from the last one
  // can close this one early.
  timer1_.stop();
  timer1_.setInterval(timing == MessageTiming::Full ? kAutoCloseMs : PacedMs(kAutoCloseMs));
  if (autoClose) timer1_.start();
  RunModal(0);
  timer1_.stop();
}

bool MessageWindow::HandleKey(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (!enter || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier)))
    return false;
  Close();
  return true;
}

// No line runs under the portrait: the lines beside it end short of it.
// What does not fit in the text area then makes the window taller, a line
// at a time, so nothing is cut off at the bottom either. A message that
// fits, clear of the portrait, keeps the window as it always was.
void MessageWindow::FitToText(bool portraitShown) {
  auto* text = static_cast<MessageText*>(labelMsg_);
  const int pitch = int(MessageText::kLinePitch);
  for (int extra = 0;; extra += pitch) {
    Grow(extra);
    const int portraitTop =
        portraitShown ? imageK_->y() - labelMsg_->y() : std::numeric_limits<int>::max();
    text->KeepClearBelow(portraitTop, imageK_->x() - kPortraitGap - labelMsg_->x());
    if (text->heightForWidth(labelMsg_->width()) <= labelMsg_->height() ||
        extra >= kMostLines * pitch)
      return;
  }
}

// Everything below the text area moves down by `extra` pixels.
void MessageWindow::Grow(int extra) {
  setFixedSize(kWindowSize + QSize(0, extra));
  labelMsg_->setGeometry(kTextArea.adjusted(0, 0, 0, extra));
  imageK_->move(kPortrait.topLeft() + QPoint(0, extra));
  command1_->move(168, 160 + extra);
  for (ShapeWidget* corner : lowerCorners_) corner->move(corner->x(), 184 + extra);
  panel_->resize(385, 177 + extra);
  frame_->resize(417, 209 + extra);
}

std::vector<QRect> MessageWindow::PaintedLines() const {
  std::vector<QRect> lines;
  for (const QRectF& line : static_cast<const MessageText*>(labelMsg_)->LineRects())
    lines.push_back(line.toAlignedRect().translated(labelMsg_->pos()));
  return lines;
}

void MessageWindow::Close() {
  // Both ways out disarm the timer, so its tick never reaches a later message.
  timer1_.stop();
  Finish(0);
}

}  // namespace tarnel::ui
