// Where the windows beside the game go: the war chart and a replay's window
// beside a main window centred on the screens players have, at 自動 and at
// every zoom at which the main window fits, and the chart over the map on a
// screen too small for both.

#include <QScreen>

#include "MainWindowFixture.h"
#include "platform/Settings.h"
#include "ui/Placement.h"
#include "ui/ReplayList.h"
#include "ui/WarChart.h"

namespace tarnel::ui::testing {
namespace {

// A window manager's frame: a pixel of border and a title bar of 30.
const QMargins kFrame(1, 31, 1, 1);

struct Screen {
  const char* name;
  QSize pixels;
};
constexpr Screen kScreens[] = {
    {"1280x1024", {1280, 1024}}, {"2560x1440", {2560, 1440}}, {"3840x2160", {3840, 2160}}};

// The screen's area at a zoom, in the game's pixels, with and without a
// desktop panel along its top.
std::vector<QRect> AreasAt(QSize pixels, int zoom) {
  const QSize logical = pixels / zoom;
  return {QRect(QPoint(0, 0), logical), QRect(0, 28, logical.width(), logical.height() - 28)};
}

struct Layout {
  QRect mainFrame, map, panels, buttons;
};

// The main window centred on the area, as the game opens it.
Layout CentredMainWindow(const QRect& area) {
  const QSize frame = MainWindow::kClientSize.grownBy(kFrame);
  const QRect mainFrame(CentredTopLeft(frame, area), frame);
  const QPoint client = mainFrame.topLeft() + QPoint(kFrame.left(), kFrame.top());
  return {mainFrame, QRect(client, MainWindow::kMapArea.size()),
          QRect(client + QPoint(MainWindow::kMapArea.width(), 0),
                QSize(MainWindow::kClientSize.width() - MainWindow::kMapArea.width(),
                      MainWindow::kClientSize.height())),
          QRect(client + QPoint(0, MainWindow::kMapArea.height()),
                QSize(MainWindow::kClientSize.width(),
                      MainWindow::kClientSize.height() - MainWindow::kMapArea.height()))};
}

bool HasRoomBeside(const QRect& mainFrame, QSize least, const QRect& area) {
  const int gap = 8;
  return (area.right() - mainFrame.right() - gap >= least.width() ||
          mainFrame.left() - area.left() - gap >= least.width()) ||
         (area.bottom() - mainFrame.bottom() - gap >= least.height() ||
          mainFrame.top() - area.top() - gap >= least.height());
}

TEST(Placement, TheChartNeverCoversTheMainWindowOnTheScreensPlayersHave) {
  for (const Screen& screen : kScreens) {
    const int automatic = AutoZoomFactor(MainWindow::kClientSize, screen.pixels);
    for (int zoom = 1; zoom <= kLargestZoom; ++zoom) {
      for (const QRect& area : AreasAt(screen.pixels, zoom)) {
        SCOPED_TRACE(std::string(screen.name) + " at " + std::to_string(zoom) + "x, area top " +
                     std::to_string(area.top()));
        const Layout main = CentredMainWindow(area);
        if (!area.contains(main.mainFrame)) {
          EXPECT_NE(zoom, automatic) << "自動 always fits";
          continue;
        }
        const QRect chart = PlaceBeside(main.mainFrame, WarChart::kDefaultSize.grownBy(kFrame),
                                        WarChart::kLeastSize.grownBy(kFrame), area, main.map);
        EXPECT_TRUE(area.contains(chart));
        EXPECT_FALSE(chart.intersects(main.mainFrame));
        EXPECT_GE(chart.width(), WarChart::kLeastSize.grownBy(kFrame).width());
        EXPECT_GE(chart.height(), WarChart::kLeastSize.grownBy(kFrame).height());
      }
    }
  }
}

// A replay's main window is as large as the game's: beside it where a side
// has room for it; else over the game's map, flush with the map's right
// edge, never over the panels.
TEST(Placement, AReplayGoesBesideTheGameWhereThereIsRoomElseOverItsMap) {
  int beside = 0, overTheMap = 0;
  for (const Screen& screen : kScreens) {
    for (int zoom = 1; zoom <= kLargestZoom; ++zoom) {
      for (const QRect& area : AreasAt(screen.pixels, zoom)) {
        SCOPED_TRACE(std::string(screen.name) + " at " + std::to_string(zoom) + "x, area top " +
                     std::to_string(area.top()));
        const Layout main = CentredMainWindow(area);
        if (!area.contains(main.mainFrame)) continue;
        const QSize size = main.mainFrame.size();
        const QRect crowded(area.left(), main.mainFrame.top(), main.map.right() - area.left() + 1,
                            size.height());
        const QRect replay = PlaceBeside(main.mainFrame, size, size, area, crowded);
        EXPECT_EQ(replay.size(), size);
        EXPECT_TRUE(area.contains(replay));
        if (HasRoomBeside(main.mainFrame, size, area)) {
          ++beside;
          EXPECT_FALSE(replay.intersects(main.mainFrame));
        } else {
          ++overTheMap;
          EXPECT_FALSE(replay.intersects(main.panels));
        }
      }
    }
  }
  EXPECT_GT(beside, 0);
  EXPECT_GT(overTheMap, 0);
}

// The replay started from the game's list is told where the game's main
// window is, in device pixels, and opens beside it at its own zoom: below
// a game the player moved to the top of a 1280×1024 screen, over the map
// of one left in the middle (no side has room for a second window there).
TEST(Placement, AReplayToldWhereTheGameIsOpensBesideIt) {
  const QRect area(0, 0, 1280, 1024);
  const auto value = [](const QRect& frame, const QRect& inside, int ratio) {
    QStringList n;
    for (const QRect& r : {frame, inside})
      for (const int v : {r.x(), r.y(), r.width(), r.height()}) n << QString::number(v * ratio);
    return n.join(',');
  };
  const Layout centred = CentredMainWindow(area);
  const QRect top(QPoint(0, 0), centred.mainFrame.size());
  for (const QRect& mainFrame : {top, centred.mainFrame}) {
    const QRect client(mainFrame.topLeft() + QPoint(kFrame.left(), kFrame.top()),
                       MainWindow::kClientSize);
    const QRect panels(client.left() + MainWindow::kMapArea.width(), client.top(),
                       MainWindow::kClientSize.width() - MainWindow::kMapArea.width(),
                       client.height());
    for (const int ratio : {1, 2}) {
      SCOPED_TRACE(std::to_string(mainFrame.top()) + ", ratio " + std::to_string(ratio));
      const auto at =
          PlaceReplayBeside(value(mainFrame, client, ratio), ratio, MainWindow::kClientSize, area);
      ASSERT_TRUE(at);
      const QRect replay(*at, mainFrame.size());
      EXPECT_TRUE(area.contains(replay));
      if (mainFrame == top)
        EXPECT_FALSE(replay.intersects(mainFrame));
      else
        EXPECT_FALSE(replay.intersects(panels));
    }
  }
  for (const QString& bad :
       {QString(""), QString("1,2,3"), QString("a,b,c,d,e,f,g,h"), QString("0,0,700,460,0,0,0,0"),
        QString("0,0,10,10,50,50,700,460"), QString("0,0,700,460,0,0,700,460,9")})
    EXPECT_FALSE(PlaceReplayBeside(bad, 1, MainWindow::kClientSize, area)) << bad.toStdString();
}

TEST(Placement, OnAScreenTooSmallForBothTheChartLiesOverTheMapAlone) {
  const QRect area(0, 0, 800, 600);
  const Layout main = CentredMainWindow(area);
  const QRect chart = PlaceBeside(main.mainFrame, WarChart::kDefaultSize.grownBy(kFrame),
                                  WarChart::kLeastSize.grownBy(kFrame), area, main.map);
  EXPECT_TRUE(main.map.contains(chart));
  EXPECT_FALSE(chart.intersects(main.panels));
  EXPECT_FALSE(chart.intersects(main.buttons));
}

// The real windows on the test's screen: beside the main window when there
// is room for both, else over its map.
TEST_F(MainWindowTest, TheChartOpensWhereItCoversNoPanelAndNoButton) {
  StartAsLordOneOnItsTurn();
  mainWindow->CentreOnScreen();
  SendKey(mainWindow.get(), Qt::Key_G, Qt::ControlModifier);
  WarChart* chart = mainWindow->warChart();
  ASSERT_TRUE(chart->isVisible());
  const QRect frame = chart->frameGeometry();
  const QRect area = mainWindow->screen()->availableGeometry();
  EXPECT_TRUE(area.contains(frame));
  const QRect mainFrame = mainWindow->frameGeometry();
  if (HasRoomBeside(mainFrame, WarChart::kLeastSize, area))
    EXPECT_FALSE(frame.intersects(mainFrame));
  else
    EXPECT_TRUE(mainWindow->MapOnScreen().contains(frame));
}

}  // namespace
}  // namespace tarnel::ui::testing
