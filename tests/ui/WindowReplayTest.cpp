// A recorded game played again in the real windows (offscreen): the
// computer's turns on the main window's timer, the player's decisions a
// beat apart, the chooser showing the recorded person, messages closing by
// themselves; it arrives at the same game as the headless replay.

#include "MainWindowFixture.h"

#include "game/QuietView.h"
#include "game/Replay.h"
#include "save/SavedGame.h"
#include "support/PlayerBot.h"
#include "ui/WindowReplay.h"

#include <QPushButton>
#include <QTimer>

namespace tarnel::ui::testing {
namespace {

using tarnel::testing::BotStyle;
using tarnel::testing::BotView;

// Sun Quan's first four years, with battles, a defence and cancelled choices.
GameRecord RecordedGame(long long turns) {
  BotView bot(161 * 7919 + 1, BotStyle{});
  SeededRandom random(161);
  tarnel::testing::FakePlatform platform;
  Game game(bot, random, platform, tarnel::testing::TestAssets());
  bot.game = &game;
  game.Start(2);
  tarnel::testing::PlayAsBot(game, bot, turns);
  return game.record();
}

class WindowReplayTest : public MainWindowTest {
 protected:
  std::unique_ptr<WindowReplay> replay;
  int choosersShown = 0;

  // The windows of MainWindowTest with the replay between the game and its view.
  void BuildReplay(const GameRecord& record) {
    if (form1) form1->Detach();
    game.reset();
    replay.reset();
    view.reset();
    exitRequests = 0;
    ModalWindow::ResetAbort();
    form1 = std::make_unique<Form1>(assets, Form1Timing{1, 300});
    form3 = std::make_unique<Form3>();
    form5 = std::make_unique<Form5>();
    view = std::make_unique<QtGameView>(*form1, *form3, *form5);
    view->SetExitRequest([this] { ++exitRequests; });
    // Messages close by themselves at the pace; the test does not wait for them.
    QObject::connect(form5.get(), &ModalWindow::opened, form5.get(), [this] {
      messages.push_back(form5->labelMsg()->text());
      QTimer::singleShot(0, form5.get(), [this] { form5->command1()->click(); });
    });
    QObject::connect(form3.get(), &ModalWindow::opened, form3.get(), [this] { ++choosersShown; });
    replay = std::make_unique<WindowReplay>(*view, *form1, *form3, record, ReplayPace{1, 1});
    random = std::make_unique<SeededRandom>(0);
    game = std::make_unique<Game>(*replay, *random, platform, assets.game);
    form1->Attach(game.get());
  }
};

TEST_F(WindowReplayTest, ARecordedGamePlaysInTheWindowsToTheSameGameAsHeadless) {
  const GameRecord record = RecordedGame(170);
  int chooses = 0;
  for (const Decision& d : record.decisions) chooses += d.kind == DecisionKind::Choose;
  ASSERT_GT(chooses, 0);

  QuietView nobody;
  Replayer headless(nobody, record);
  SeededRandom draws(0);
  tarnel::testing::FakePlatform files;
  Game expected(headless, draws, files, assets.game);
  ASSERT_TRUE(headless.Begin(expected, draws));
  ASSERT_EQ(headless.PlayThrough(), Replayer::Step::Waiting);

  BuildReplay(record);
  bool played = false;
  QObject::connect(replay.get(), &WindowReplay::recordPlayed, [&played] { played = true; });
  ASSERT_TRUE(replay->Start(*game, *random));
  form1->show();
  RunUntil([&] { return played || exitRequests > 0; });
  ASSERT_TRUE(played) << (replay->refusal() ? replay->refusal()->reason : "ended");
  EXPECT_EQ(WriteSavedGame(game->Capture()), WriteSavedGame(expected.Capture()));
  EXPECT_EQ(choosersShown, chooses);
  bool battle = false;
  for (const QString& m : messages) battle = battle || m.contains(QStringLiteral("攻め込みました"));
  EXPECT_TRUE(battle);
}

}  // namespace
}  // namespace tarnel::ui::testing
