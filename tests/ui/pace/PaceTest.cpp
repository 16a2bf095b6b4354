// The pace changes only how long the timers wait: a demo game on the real
// windows, its messages closing by themselves, plays the same turns with
// the same chronicle, world and map at 最速 as at 標準.

#include <QListWidget>

#include "../MainWindowFixture.h"
#include "save/SavedGame.h"
#include "ui/LordSelection.h"
#include "ui/Pace.h"

namespace tarnel::ui::testing {
namespace {

struct Trace {
  std::string world;
  QStringList chronicle;
  QImage map;
  std::vector<QString> messages;
  int ticks = 0;
};

class PaceTest : public MainWindowTest {
 protected:
  void TearDown() override {
    SetPace(Pace::Standard);
    MainWindowTest::TearDown();
  }

  // Two years of a demo of seed 4 at `pace`, with the game's own intervals.
  Trace PlayDemo(Pace pace) {
    SetPace(pace);
    Build(std::make_unique<SeededRandom>(4));
    messages.clear();
    onMessage = [] {};  // every message closes by itself
    constexpr int kTurns = 2 * 4 * kProvinces;
    // Right after the tick that began the last turn: no later tick counts.
    bool stopped = false;
    QObject::connect(&mainWindow->timer1(), &QTimer::timeout, mainWindow.get(), [&] {
      if (stopped || game->turnsBegun() < kTurns) return;
      EXPECT_EQ(mainWindow->timer1().interval(), PacedMs(100));
      mainWindow->Detach();
      stopped = true;
    });
    game->Start(LordSelection::kDemo);
    mainWindow->show();
    RunUntil([&] { return game->ended() || stopped; });
    Trace trace;
    trace.world = WriteSavedGame(game->Capture());
    for (int i = 0; i < mainWindow->list1()->count(); ++i)
      trace.chronicle << mainWindow->list1()->item(i)->text();
    trace.map = mainWindow->map().image();
    trace.messages = messages;
    trace.ticks = mainWindow->computerTicksDelivered();
    mainWindow->Detach();
    return trace;
  }
};

TEST_F(PaceTest, ADemoAtTheFastestPacePlaysTheSameGameAsAtTheStandardPace) {
  const Trace standard = PlayDemo(Pace::Standard);
  const Trace fastest = PlayDemo(Pace::Fastest);
  EXPECT_GT(standard.chronicle.size(), 3) << standard.chronicle.join("\n").toStdString();
  EXPECT_FALSE(standard.messages.empty()) << "the self-closing messages are part of the check";
  EXPECT_EQ(fastest.world, standard.world);
  EXPECT_EQ(fastest.chronicle, standard.chronicle);
  EXPECT_EQ(fastest.messages, standard.messages);
  EXPECT_EQ(fastest.ticks, standard.ticks);
  EXPECT_TRUE(fastest.map == standard.map);
}

}  // namespace
}  // namespace tarnel::ui::testing
