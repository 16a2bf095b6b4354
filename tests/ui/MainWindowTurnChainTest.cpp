// The turn chain on the event loop: computer ticks, modal windows, the end
// of the game and the close of the main window.

#include <QListWidget>
#include <QMessageBox>

#include "MainWindowFixture.h"

namespace tarnel::ui::testing {
namespace {

// Answers the export question with `answer` as soon as it is on screen.
void AnswerExportQuestion(QMessageBox::StandardButton answer, int* asked) {
  auto* poll = new QTimer(qApp);
  poll->setInterval(1);
  QObject::connect(poll, &QTimer::timeout, poll, [poll, answer, asked] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(w);
      if (box && box->objectName() == "ExportQuestion" && box->isVisible()) {
        ++*asked;
        box->button(answer)->click();
        poll->deleteLater();
        return;
      }
    }
  });
  poll->start();
}

TEST_F(MainWindowTest, NoComputerTickWhileAMessageOfATickIsOnScreen) {
  Build(std::make_unique<SeededRandom>(3), {1, 300});
  int ticksWhenShown = -1, ticksAfterWait = -1;
  bool timerActiveDuringWait = true;
  onMessage = [&] {
    if (ticksWhenShown < 0) {
      ticksWhenShown = mainWindow->computerTicksDelivered();
      Spin(60);  // dozens of intervals of Timer1 while the message waits
      ticksAfterWait = mainWindow->computerTicksDelivered();
      timerActiveDuringWait = mainWindow->timer1().isActive();
    }
    messageWindow->command1()->click();
  };
  game->Start(kDemoPlayer - 1);
  mainWindow->show();
  RunUntil([&] { return ticksWhenShown >= 0 || game->ended(); });
  ASSERT_GE(ticksWhenShown, 1);
  EXPECT_EQ(ticksAfterWait, ticksWhenShown);
  EXPECT_FALSE(timerActiveDuringWait);
  // Once the message has closed the computer turns go on.
  const int after = mainWindow->computerTicksDelivered();
  RunUntil([&] { return mainWindow->computerTicksDelivered() > after + 3 || game->ended(); });
  EXPECT_FALSE(game->ended());
}

TEST_F(MainWindowTest, ADemoGameRunsToUnificationAndEndsTheProgram) {
  Build(std::make_unique<SeededRandom>(1), {1, 300});
  int asked = 0;
  AnswerExportQuestion(QMessageBox::Yes, &asked);
  bool ending = false;
  QObject::connect(view.get(), &QtGameView::programEnding, [&] { ending = true; });
  game->Start(kDemoPlayer - 1);
  mainWindow->show();
  RunUntil([&] { return game->ended(); });

  EXPECT_EQ(game->end(), GameEnd::Unified);
  EXPECT_TRUE(ending);
  EXPECT_EQ(exitRequests, 1);
  EXPECT_FALSE(mainWindow->isVisible());
  EXPECT_FALSE(mainWindow->timer1().isActive());
  ASSERT_GE(messages.size(), 4u);
  EXPECT_TRUE(messages[messages.size() - 4].endsWith("は中国を統一しました。\n--デモモード終了--"));
  EXPECT_TRUE(messages.back().endsWith(" 様、万歳！！！"));
  // The demo always asks; Yes writes the chronicle, then the roster.
  EXPECT_EQ(asked, 1);
  ASSERT_EQ(platform.written.size(), 2u);
  EXPECT_EQ(platform.written[0].first[0], 'P');
  EXPECT_EQ(platform.written[1].first[0], 'D');
  EXPECT_EQ(platform.written[0].second.size(), std::size_t(mainWindow->list1()->count()));

  // Nothing reaches the rules after the end.
  const int ticks = mainWindow->computerTicksDelivered();
  Spin(20);
  EXPECT_EQ(mainWindow->computerTicksDelivered(), ticks);
}

// Counts the resizes of one widget.
class ResizeCounter : public QObject {
 public:
  int resizes = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Resize) ++resizes;
    return false;
  }
};

// The simulator's view is spared the labels and the bars; the window never
// is: its tooltips and year follow the world, and its bars move in every
// battle.
TEST_F(MainWindowTest, TheWindowIsToldEveryMapLabelAndTheBattleBars) {
  Build(std::make_unique<SeededRandom>(1), {1, 300});
  EXPECT_TRUE(view->DrawsMapLabels());
  EXPECT_TRUE(view->DrawsBattleBars());
  ResizeCounter bars;
  mainWindow->findChild<QWidget*>("Shape1")->installEventFilter(&bars);
  mainWindow->findChild<QWidget*>("Shape2")->installEventFilter(&bars);
  int battles = 0;
  onMessage = [&] {
    if (messageWindow->labelMsg()->text().contains("に攻め込みました")) ++battles;
    messageWindow->command1()->click();
  };
  game->Start(kDemoPlayer - 1);
  mainWindow->show();
  RunUntil([&] { return game->world().year >= 212 || game->ended(); });

  const WorldState& w = game->world();
  for (ProvinceId p = 1; p <= kProvinces; ++p)
    EXPECT_EQ(mainWindow->command2(p - 1)->toolTip().toStdString(),
              ProvinceTooltip(p, w.shownSoldiers[std::size_t(p)]));
  EXPECT_EQ(mainWindow->findChild<QLabel*>("Label7")->text(), QString::number(w.year));
  ASSERT_GT(battles, 0);
  EXPECT_GE(bars.resizes, battles);
}

TEST_F(MainWindowTest, ClosingTheMainWindowDuringAMessageEndsTheProgramAtOnce) {
  Build(std::make_unique<SeededRandom>(3), {1, 300});
  int shown = 0;
  onMessage = [&] {
    if (++shown == 1)
      mainWindow->close();  // the message stays open: the close must end its wait
    else
      messageWindow->command1()->click();
  };
  game->Start(kDemoPlayer - 1);
  mainWindow->show();
  RunUntil([&] { return game->ended(); });

  EXPECT_EQ(shown, 1);
  EXPECT_EQ(game->end(), GameEnd::Closed);
  EXPECT_EQ(exitRequests, 1);
  EXPECT_FALSE(messageWindow->isVisible());
  EXPECT_FALSE(mainWindow->timer1().isActive());
  EXPECT_FALSE(mainWindow->timer2().isActive());
}

TEST_F(MainWindowTest, ClosingTheIdleMainWindowEndsTheProgram) {
  StartAsLordOneOnItsTurn();
  bool ending = false;
  QObject::connect(view.get(), &QtGameView::programEnding, [&] { ending = true; });
  mainWindow->close();
  EXPECT_TRUE(ending);
  EXPECT_EQ(exitRequests, 1);
  // The window's keys and presses no longer reach the rules.
  SendKey(mainWindow.get(), Qt::Key_F8, Qt::NoModifier);
  EXPECT_EQ(MovedProvinces(), 1);
}

}  // namespace
}  // namespace tarnel::ui::testing
