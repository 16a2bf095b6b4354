// The war chart window: where it goes, what it draws, and that it leaves
// the game its keys and its timers.

#include <QListWidget>
#include <QScreen>
#include <QWindow>

#include "MainWindowFixture.h"
#include "ui/Edition.h"
#include "ui/Placement.h"
#include "ui/WarChart.h"
#include "world/WorldRules.h"

namespace tarnel::ui::testing {
namespace {

TEST(WarChartPlaceTest, BesideTheMainWindowOnTheFirstSideWithRoom) {
  const QSize wanted(462, 482), least(302, 222);
  const struct {
    const char* name;
    QRect available, mainFrame, expected;
  } cases[] = {
      {"right, as tall as the main window",
       {0, 0, 1600, 1000},
       {450, 270, 702, 482},
       {1160, 270, 440, 482}},
      {"left when the right is too narrow",
       {0, 0, 1600, 1000},
       {890, 100, 702, 482},
       {420, 100, 462, 482}},
      {"kept level with the main window, but on the area",
       {0, 0, 1600, 1000},
       {100, -40, 702, 482},
       {810, 0, 462, 482}},
      {"below and as wide when neither side has room",
       {0, 0, 1280, 1024},
       {289, 271, 702, 482},
       {289, 761, 702, 263}},
      {"above when below has no room",
       {0, 0, 1280, 1024},
       {289, 534, 702, 482},
       {289, 44, 702, 482}},
      {"on a second screen", {1920, 0, 1280, 1024}, {1920, 100, 702, 482}, {2630, 100, 462, 482}},
      {"over the map, on the area, when no side has room",
       {0, 0, 1024, 768},
       {161, 143, 702, 482},
       {197, 174, 462, 408}},
  };
  for (const auto& c : cases) {
    // The map of a main window with a 1-pixel border and a 30-pixel title bar.
    const QRect map(c.mainFrame.topLeft() + QPoint(1, 31), QSize(497, 408));
    const QRect place = PlaceBeside(c.mainFrame, wanted, least, c.available, map);
    EXPECT_EQ(place, c.expected) << c.name;
    EXPECT_TRUE(c.available.contains(place)) << c.name;
  }
}

// Only pure colours count: the lines' inner pixels, never a blend.
int CountColour(const QImage& image, const QRect& area, QRgb colour) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if ((image.pixel(x, y) & 0xFFFFFFu) == (colour & 0xFFFFFFu)) ++n;
  return n;
}

struct SeriesPixels {
  std::array<int, 4> counts{};  // neutral grey, then lords 1..3
};

SeriesPixels CountSeries(WarChart& chart, int which) {
  const QImage image = chart.grab().toImage();
  // The lines may lie a few pixels above the top or below the bottom row.
  const QRect area = chart.PlotArea(which).adjusted(0, -4, 0, 4);
  SeriesPixels pixels;
  pixels.counts[0] = CountColour(image, area, qRgb(128, 128, 128));
  for (LordId lord = 1; lord <= 3; ++lord) {
    const Rgb c = LordColor(lord);
    pixels.counts[std::size_t(lord)] = CountColour(image, area, qRgb(c.red(), c.green(), c.blue()));
  }
  return pixels;
}

TEST_F(MainWindowTest, TheChartOpensBesideFollowsTheSeasonsAndHides) {
  Build(std::make_unique<SeededRandom>(7), {1, 300});
  game->Start(kDemoPlayer - 1);
  mainWindow->show();
  WarChart* chart = mainWindow->warChart();
  ASSERT_FALSE(chart->isVisible());

  SendKey(mainWindow.get(), Qt::Key_G, Qt::ControlModifier);
  ASSERT_TRUE(chart->isVisible());
  EXPECT_TRUE(mainWindow->screen()->availableGeometry().contains(chart->frameGeometry()));
  EXPECT_EQ(chart->seasonInProgress(), (SeasonDate{210, 3}));
  const SeriesPixels before = CountSeries(*chart, WarChart::kProvinceChart);

  RunUntil([&] { return game->world().history.size() >= 2 || game->ended(); });
  ASSERT_GE(game->world().history.size(), 2u);
  EXPECT_EQ(chart->history(), game->world().history);
  EXPECT_EQ(chart->seasonInProgress(), SeasonInProgress(game->world().history));
  const SeriesPixels after = CountSeries(*chart, WarChart::kProvinceChart);
  for (std::size_t series = 0; series < 4; ++series)
    EXPECT_GT(after.counts[series], before.counts[series] + 20) << "series " << series;
  const SeriesPixels soldiers = CountSeries(*chart, WarChart::kSoldierChart);
  for (std::size_t lord = 1; lord <= 3; ++lord) EXPECT_GT(soldiers.counts[lord], 20) << lord;

  SendKey(mainWindow.get(), Qt::Key_G, Qt::ControlModifier);
  EXPECT_FALSE(chart->isVisible());
  SendKey(mainWindow.get(), Qt::Key_G, Qt::ControlModifier);
  ASSERT_TRUE(chart->isVisible());
  SendKey(chart, Qt::Key_Escape, Qt::NoModifier);
  EXPECT_FALSE(chart->isVisible());
  EXPECT_FALSE(game->ended());
}

TEST_F(MainWindowTest, WithTheChartInFrontTheMainWindowsKeysStillPlay) {
  StartAsLordOneOnItsTurn();
  SendKey(mainWindow.get(), Qt::Key_G, Qt::ControlModifier);
  WarChart* chart = mainWindow->warChart();
  ASSERT_TRUE(chart->isVisible());
  ASSERT_EQ(game->world().currentProvince, 1);

  SendKey(chart, Qt::Key_F8, Qt::NoModifier);  // 無行動
  EXPECT_EQ(game->world().currentProvince, 2);
  SendKey(chart, Qt::Key_L, Qt::ControlModifier);
  EXPECT_TRUE(mainWindow->list1()->isVisible());
  SendKey(chart, Qt::Key_G, Qt::ControlModifier);
  EXPECT_FALSE(chart->isVisible());
}

TEST_F(MainWindowTest, CtrlGWorksWhileAMessageWaitsAndLeavesItWaiting) {
  StartAsLordOneOnItsTurn();
  bool shownDuringMessage = false, messageStillOpen = false;
  onMessage = [&] {
    SendKey(messageWindow.get(), Qt::Key_G, Qt::ControlModifier);
    shownDuringMessage = mainWindow->warChart()->isVisible();
    messageStillOpen = messageWindow->isOpen();
    messageWindow->command1()->click();
  };
  SendPress(mainWindow->command2(2), Qt::RightButton);  // the report of 長安
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(shownDuringMessage);
  EXPECT_TRUE(messageStillOpen);
}

// Whether Qt holds the chart blocked by a modal window, as its events say.
struct BlockedWatch : QObject {
  bool blocked = false;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::WindowBlocked) blocked = true;
    if (event->type() == QEvent::WindowUnblocked) blocked = false;
    return false;
  }
};

// A waiting message is application modal: the chart stays usable beside it
// (its close button and Esc), and is its own window again once it is gone.
TEST_F(MainWindowTest, TheChartStaysUsableWhileAMessageWaits) {
  StartAsLordOneOnItsTurn();
  SendKey(mainWindow.get(), Qt::Key_G, Qt::ControlModifier);
  WarChart* chart = mainWindow->warChart();
  ASSERT_TRUE(chart->isVisible());
  BlockedWatch watch;
  chart->installEventFilter(&watch);
  bool blockedDuringMessage = true, hiddenByEsc = false, messageStillOpen = false;
  onMessage = [&] {
    blockedDuringMessage = watch.blocked;
    SendKey(chart, Qt::Key_Escape, Qt::NoModifier);
    hiddenByEsc = !chart->isVisible();
    messageStillOpen = messageWindow->isOpen();
    messageWindow->command1()->click();
  };
  SendPress(mainWindow->command2(2), Qt::RightButton);  // the report of 長安
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_FALSE(blockedDuringMessage);
  EXPECT_TRUE(hiddenByEsc);
  EXPECT_TRUE(messageStillOpen);
  QCoreApplication::processEvents();
  EXPECT_FALSE(watch.blocked);
  EXPECT_EQ(chart->windowHandle()->transientParent(), nullptr);
}

// Every edge falls on whole device pixels: the rows across the panel's
// frame and a grid line hold pure colours at 1×, 2× and 3×, no blend.
TEST(WarChartLookTest, EdgesAreSharpAtEveryScale) {
  WarChart chart;
  const std::vector<SeasonRecord> none;
  chart.SetData({none, {"", "曹操", "劉備", "孫権"}});
  const QRect panel = chart.PanelRect(WarChart::kProvinceChart);
  const QRect plot = chart.PlotArea(WarChart::kProvinceChart);
  const int x = plot.center().x();  // clear of the season's mark and of any line
  for (int scale : {1, 2, 3}) {
    QImage image(chart.size() * scale, QImage::Format_ARGB32);
    image.setDevicePixelRatio(scale);
    chart.render(&image);
    const auto at = [&](int row) { return image.pixel(x * scale, row) & 0xFFFFFFu; };
    const struct {
      int firstRow, rows;
      QRgb colour;
    } bands[] = {
        {panel.top() * scale, 2 * scale, qRgb(192, 0, 0) & 0xFFFFFFu},  // the frame
        {(panel.top() + 2) * scale, scale, qRgb(255, 255, 255) & 0xFFFFFFu},
        {plot.top() * scale - 1, 1, qRgb(255, 255, 255) & 0xFFFFFFu},
        {plot.top() * scale, scale, qRgb(224, 224, 224) & 0xFFFFFFu},  // the line of 14
        {(plot.top() + 1) * scale, 1, qRgb(255, 255, 255) & 0xFFFFFFu},
    };
    for (const auto& band : bands)
      for (int row = band.firstRow; row < band.firstRow + band.rows; ++row)
        EXPECT_EQ(at(row), band.colour) << "scale " << scale << ", row " << row;
  }
}

// A chart made narrow beside the main window (1280 pixels across, a main
// window in the middle) wraps its legend: no name runs past the edge, in
// either edition, and a wide chart keeps it on one row.
TEST(WarChartLookTest, TheLegendCutsNoNameAtAnyWidth) {
  for (const Language language : {Language::Japanese, Language::English}) {
    UseEdition(language);
    WarChart chart;
    const std::vector<SeasonRecord> none;
    chart.SetData({none, {"", "曹操", "劉備", "孫権"}});
    for (const int width : {WarChart::kLeastSize.width(), 281, WarChart::kDefaultSize.width()}) {
      SCOPED_TRACE(std::to_string(width) + (language == Language::English ? " en" : " ja"));
      chart.resize(width, WarChart::kDefaultSize.height());
      const auto legend = chart.LegendLayout();
      ASSERT_EQ(legend.size(), 4u);
      for (const auto& entry : legend) EXPECT_LE(entry.at.x() + 24 + entry.textWidth, width);
      const int rows = legend.back().at.y() + 1;
      if (width == WarChart::kDefaultSize.width()) {
        EXPECT_EQ(rows, 1);
      }
      // The panels end above the legend's rows.
      EXPECT_LE(chart.PanelRect(WarChart::kSoldierChart).bottom(), chart.height() - rows * 20);
    }
  }
  ClearEdition();
}

}  // namespace
}  // namespace tarnel::ui::testing
