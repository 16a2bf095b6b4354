#pragma once
// The war chart (戦況グラフ): a modeless window beside the main window with
// two line charts of the war so far, the provinces each lord held and his
// soldiers in total at the close of every season, the neutral provinces in
// grey. MainWindow shows and hides it with Ctrl+G and passes it every other key
// it gets; Esc and its close button hide it, also while a message or another
// modal window of the game waits (the chart stays open to that window). It
// draws with QPainter alone, so it is sharp at any device pixel ratio.

#include <QMetaObject>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <array>
#include <string>
#include <vector>

#include "world/GameView.h"
#include "world/History.h"

namespace tarnel::ui {

// Round numbers for a value axis from 0: the top and the step between ticks,
// at most five steps, the top at least `least`.
struct AxisScale {
  int top = 0;
  int step = 0;
};
AxisScale ScaleFor(int largest, int least);

// Years between two labels of the time axis, so that labels stand at least
// `minSpacing` pixels apart: 1, 2, 5, 10, 20, 50 or 100.
int YearStep(double pixelsPerYear, double minSpacing);

// Where a season's close lies on the time axis, in years: the close of
// spring 210 is 210.25, of winter 210 (the start of 211) 211.0.
double CloseOfSeason(int year, int season);

class WarChart : public QWidget {
  Q_OBJECT

 public:
  static constexpr QSize kDefaultSize{460, 460};
  // Narrow enough to stand beside a main window centred on a screen of
  // 1280 pixels across (2560×1440 at 2×, 3840×2160 at 3×).
  static constexpr QSize kLeastSize{240, 200};
  static constexpr int kProvinceChart = 0;
  static constexpr int kSoldierChart = 1;

  WarChart();

  // The history and the lords' names to draw, kept as a copy.
  void SetData(const WarChartData& data);
  // Shows the chart beside `main` without taking the keyboard from it, or
  // hides it when it is shown. On a screen with no room beside, it goes
  // over `crowded` (in screen coordinates): the map, never the panels and
  // the command buttons.
  void ToggleBeside(const QWidget& main, const QRect& crowded);
  void ShowBeside(const QWidget& main, const QRect& crowded);

  const std::vector<SeasonRecord>& history() const { return history_; }
  // The season after the last one closed, marked on both charts.
  SeasonDate seasonInProgress() const { return SeasonInProgress(history_); }
  // The white panel of a chart and the area its lines are drawn in: one
  // above the other, or side by side in a wide window.
  QRect PanelRect(int chart) const;
  QRect PlotArea(int chart) const;
  // One entry of the legend: its series, its name, where it starts (x in
  // pixels, y the row) and how wide its name is.
  struct LegendEntry {
    int series;
    QString name;
    QPoint at;
    int textWidth;
  };
  std::vector<LegendEntry> LegendLayout() const;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  struct Span {
    double first = 0, last = 0;  // years at the left and right edges
  };
  Span TimeSpan() const;
  void PaintChart(QPainter& painter, int chart, const Span& span) const;
  void PaintSeasonInProgress(QPainter& painter, const QRect& plot, const Span& span) const;
  void PaintTimeAxis(QPainter& painter, const QRect& panel, const QRect& plot,
                     const Span& span) const;
  void PaintValueAxis(QPainter& painter, const QRect& plot, const AxisScale& scale) const;
  void PaintLines(QPainter& painter, int chart, const QRect& plot, const Span& span,
                  const AxisScale& scale) const;
  int LegendHeight() const;
  void PaintLegend(QPainter& painter) const;
  void DescribeFigures();
  AxisScale ScaleOf(int chart) const;
  void StayOpenTo(QWindow* modal);
  void LeaveModal();

  SeasonRecord opening_;
  QMetaObject::Connection modalHidden_;  // from the window the chart stays open to
  std::vector<SeasonRecord> history_;
  std::array<std::string, 4> lordNames_;
};

}  // namespace tarnel::ui
