// The main window's turn clock (when a computer turn may begin, holds,
// notices waiting for a quiet moment) and the application's key router
// (its stages in their order, whoever was made first).

#include "MainWindowFixture.h"
#include "ui/KeyRouter.h"
#include "ui/TurnClock.h"

namespace tarnel::ui::testing {
namespace {

// A demo game's first turn is the computer's: Timer1 is armed.
class TurnClockTest : public MainWindowTest {
 protected:
  void StartADemo() {
    Build(std::make_unique<SeededRandom>(3), {60000, 60000});  // no tick comes by itself
    game->Start(kDemoPlayer - 1);
    mainWindow->show();
  }
  TurnClock& clock() { return mainWindow->clock(); }
};

TEST_F(TurnClockTest, OneRuleSaysWhenTheComputerMayTick) {
  TurnClock unattached(MainWindowTiming{});
  EXPECT_FALSE(unattached.MayTick());  // no game yet
  unattached.SetComputerArmed(true);
  EXPECT_FALSE(unattached.timer1().isActive());

  StartADemo();
  std::vector<bool> held;  // what heldChanged told
  QObject::connect(&clock(), &TurnClock::heldChanged, [&held](bool h) { held.push_back(h); });
  EXPECT_TRUE(clock().MayTick());
  EXPECT_TRUE(clock().timer1().isActive());

  // Two holds (a menu, then the settings window from it): only the last
  // release lets the computer go on, and the pause is told once each way.
  clock().Hold(true);
  clock().Hold(true);
  EXPECT_FALSE(clock().MayTick());
  EXPECT_FALSE(clock().timer1().isActive());
  clock().Hold(false);
  EXPECT_FALSE(clock().timer1().isActive());
  clock().Hold(false);
  EXPECT_TRUE(clock().timer1().isActive());
  EXPECT_EQ(held, (std::vector<bool>{true, false}));
  clock().Hold(false);  // an unmatched release changes nothing
  EXPECT_EQ(held.size(), 2u);

  // The rules disarming it while held is remembered: no arming at release.
  clock().Hold(true);
  clock().SetComputerArmed(false);
  clock().Hold(false);
  EXPECT_FALSE(clock().timer1().isActive());
  clock().SetComputerArmed(true);
  EXPECT_TRUE(clock().timer1().isActive());

  mainWindow->Detach();
  EXPECT_EQ(clock().game(), nullptr);
  EXPECT_FALSE(clock().MayTick());
  EXPECT_FALSE(clock().timer1().isActive());
  EXPECT_FALSE(clock().timer2().isActive());
  clock().SetComputerArmed(true);
  EXPECT_FALSE(clock().timer1().isActive());
}

TEST_F(TurnClockTest, ANoticeWaitsForAQuietMomentAndTheComputerWaitsForIt) {
  StartADemo();
  bool tickingWhileShown = true, mayTickWhileShown = true;
  onMessage = [&] {
    tickingWhileShown = clock().timer1().isActive();
    mayTickWhileShown = clock().MayTick();
    messageWindow->command1()->click();
  };
  clock().Hold(true);
  mainWindow->QueueNotice(QStringLiteral("ページを開けませんでした。"));
  Spin(50);
  EXPECT_TRUE(messages.empty());  // held: not now
  clock().Hold(false);
  RunUntil([&] { return !messages.empty(); });
  EXPECT_EQ(messages.front(), QStringLiteral("ページを開けませんでした。"));
  EXPECT_FALSE(tickingWhileShown);
  EXPECT_FALSE(mayTickWhileShown);
  EXPECT_TRUE(clock().timer1().isActive());  // armed again once it closed
}

void PressOnly(QWidget* to, int key, Qt::KeyboardModifiers modifiers) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers);
  QApplication::sendEvent(to, &press);
}

// Records which stage saw a key, and takes it at the stage it is told.
struct StageProbe {
  std::vector<KeyRouter::Stage> seen;
  std::optional<KeyRouter::Stage> takeAt;
  KeyRouter::Handler At(KeyRouter::Stage stage) {
    return [this, stage](QObject*, QEvent*) {
      seen.push_back(stage);
      return takeAt == stage;
    };
  }
};

TEST(KeyRouter, EveryKeyPassesTheGuardThenTheSettingsThenTheGame) {
  using Stage = KeyRouter::Stage;
  QWidget window;
  StageProbe probe;
  {
    // Made in the order that once decided everything: game, settings, guard
    // last; and once more the other way round. The order stays the same.
    for (const std::array<Stage, 3>& made :
         {std::array{Stage::GameKeys, Stage::SettingsKeys, Stage::ReplayGuard},
          std::array{Stage::ReplayGuard, Stage::SettingsKeys, Stage::GameKeys}}) {
      QObject owners[3];
      for (std::size_t i = 0; i < 3; ++i)
        KeyRouter::Instance().Add(made[i], &owners[i], probe.At(made[i]));
      probe.seen.clear();
      probe.takeAt.reset();
      PressOnly(&window, Qt::Key_A, Qt::NoModifier);
      EXPECT_EQ(probe.seen,
                (std::vector{Stage::ReplayGuard, Stage::SettingsKeys, Stage::GameKeys}));

      // The first stage that takes a key ends its way.
      probe.seen.clear();
      probe.takeAt = Stage::ReplayGuard;
      SendKey(&window, Qt::Key_Escape, Qt::NoModifier);
      // The press and its release: releases are the guard's alone.
      EXPECT_EQ(probe.seen, (std::vector{Stage::ReplayGuard, Stage::ReplayGuard}));
      probe.seen.clear();
      probe.takeAt = Stage::SettingsKeys;
      SendKey(&window, Qt::Key_Comma, Qt::ControlModifier);
      EXPECT_EQ(probe.seen,
                (std::vector{Stage::ReplayGuard, Stage::SettingsKeys, Stage::ReplayGuard}));

      // Presses of the mouse are the guard's alone.
      probe.seen.clear();
      probe.takeAt.reset();
      SendPress(&window, Qt::LeftButton);
      EXPECT_EQ(probe.seen, (std::vector{Stage::ReplayGuard}));
    }
  }
  // The owners are gone, and so are their stages.
  probe.seen.clear();
  SendKey(&window, Qt::Key_A, Qt::NoModifier);
  EXPECT_TRUE(probe.seen.empty());
}

}  // namespace
}  // namespace tarnel::ui::testing
