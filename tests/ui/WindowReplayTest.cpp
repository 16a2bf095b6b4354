// A recorded game played again in the real windows (offscreen): the
// computer's turns on the main window's timer, the player's decisions a
// beat apart, the chooser showing the recorded person, messages closing by
// themselves; it arrives at the same game as the headless replay.

#include "MainWindowFixture.h"

#include "game/Replay.h"
#include "save/SavedGame.h"
#include "support/FakeSaveStore.h"
#include "support/PlayerBot.h"
#include "ui/WindowReplay.h"
#include "world/QuietView.h"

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

// Sun Quan's war with defence choosers closed (asked again), abandoned as
// the main window closed while a computer's attack held the defence
// chooser open: the saved game the next start reads.
SavedGame AbandonedAtADefence() {
  BotStyle style;
  style.closeChooser = 0.5;
  BotView bot(161 * 7919 + 1, style);
  SeededRandom random(161);
  tarnel::testing::FakePlatform platform;
  tarnel::testing::FakeSaveStore store;
  Game game(bot, random, platform, tarnel::testing::TestAssets());
  game.KeepSavedGameIn(&store);
  bot.game = &game;
  bot.onWindow = [&](const ChooserRequest* r) {
    if (!r || r->cancellable || game.turnsBegun() < 100) return;
    game.Close();
    throw ProgramEnded{};
  };
  game.Start(2);
  tarnel::testing::PlayAsBot(game, bot, 3000);
  EXPECT_EQ(game.end(), GameEnd::Closed);
  SaveReadResult read = ReadSavedGame(store.writes.back());
  EXPECT_TRUE(read.game) << read.reason;
  return read.game ? *read.game : SavedGame{};
}

class WindowReplayTest : public MainWindowTest {
 protected:
  std::unique_ptr<WindowReplay> replay;
  int choosersShown = 0;
  bool messagesWait = false;  // a message stays until the test acts
  std::function<void()> whenWaiting;  // what the test then does, from inside the message

  // The windows of MainWindowTest with the replay between the game and its view.
  void BuildReplay(const GameRecord& record) {
    if (mainWindow) mainWindow->Detach();
    game.reset();
    replay.reset();
    view.reset();
    exitRequests = 0;
    ModalWindow::ResetAbort();
    mainWindow = std::make_unique<MainWindow>(assets, MainWindowTiming{1, 300});
    personChooser = std::make_unique<PersonChooser>();
    messageWindow = std::make_unique<MessageWindow>();
    view = std::make_unique<QtGameView>(*mainWindow, *personChooser, *messageWindow);
    view->SetExitRequest([this] { ++exitRequests; });
    // Messages close by themselves at the pace; the test does not wait for them.
    QObject::connect(messageWindow.get(), &ModalWindow::opened, messageWindow.get(), [this] {
      messages.push_back(messageWindow->labelMsg()->text());
      if (messagesWait) {
        if (whenWaiting) QTimer::singleShot(0, messageWindow.get(), whenWaiting);
        return;
      }
      QTimer::singleShot(0, messageWindow.get(), [this] { messageWindow->command1()->click(); });
    });
    QObject::connect(personChooser.get(), &ModalWindow::opened, personChooser.get(),
                     [this] { ++choosersShown; });
    replay = std::make_unique<WindowReplay>(*view, *mainWindow, *personChooser, record,
                                            ReplayPace{1, 1});
    random = std::make_unique<SeededRandom>(0);
    game = std::make_unique<Game>(*replay, *random, platform, assets.game);
    mainWindow->Attach(game.get());
  }

  bool played = false;  // the replay told that its record was played
  // The windows for `record`, its replay started and the main window shown.
  void StartReplay(const GameRecord& record) {
    BuildReplay(record);
    played = false;
    QObject::connect(replay.get(), &WindowReplay::recordPlayed, replay.get(),
                     [this] { played = true; });
    ASSERT_TRUE(replay->Start(*game, *random));
    mainWindow->show();
  }
  // The same, played on to the end of the record.
  void PlayToTheEnd(const GameRecord& record) {
    ASSERT_NO_FATAL_FAILURE(StartReplay(record));
    RunUntil([&] { return played || exitRequests > 0; });
    ASSERT_TRUE(played) << (replay->refusal() ? replay->refusal()->reason : "ended");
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

  ASSERT_NO_FATAL_FAILURE(PlayToTheEnd(record));
  EXPECT_EQ(WriteSavedGame(game->Capture()), WriteSavedGame(expected.Capture()));
  EXPECT_EQ(choosersShown, chooses);
  bool battle = false;
  for (const QString& m : messages) battle = battle || m.contains(QStringLiteral("攻め込みました"));
  EXPECT_TRUE(battle);
}

// What the player presses meanwhile is no decision of the record's.
TEST_F(WindowReplayTest, ThePlayersKeysAndClicksDoNotReachTheGame) {
  const GameRecord record = RecordedGame(40);
  ASSERT_NO_FATAL_FAILURE(StartReplay(record));
  for (long long turn = 2; turn < 40 && !played && exitRequests == 0; turn += 3) {
    RunUntil([&] { return game->turnsBegun() >= turn || played || exitRequests > 0; });
    SendKey(mainWindow.get(), Qt::Key_F8, Qt::NoModifier);
    SendKey(mainWindow.get(), Qt::Key_L, Qt::ControlModifier);
    Click(mainWindow->command1(turn % 8));
    SendPress(mainWindow->command2(int(turn % kProvinces)), Qt::RightButton);
  }
  RunUntil([&] { return played || exitRequests > 0; });
  ASSERT_TRUE(played) << (replay->refusal() ? replay->refusal()->reason : "ended");
  EXPECT_EQ(game->record().decisions, record.decisions);
}

TEST_F(WindowReplayTest, EscOrClosingTheWindowEndsTheReplay) {
  const GameRecord record = RecordedGame(60);
  for (const bool byEsc : {true, false}) {
    SCOPED_TRACE(byEsc ? "Esc" : "closed");
    BuildReplay(record);
    ASSERT_TRUE(replay->Start(*game, *random));
    mainWindow->show();
    RunUntil([&] { return game->turnsBegun() >= 3; });
    if (byEsc)
      SendKey(mainWindow.get(), Qt::Key_Escape, Qt::NoModifier);
    else
      mainWindow->close();
    RunUntil([&] { return exitRequests > 0; });
    EXPECT_TRUE(game->ended());
    const long long stoppedAt = game->turnsBegun();
    Spin(50);  // nothing more is played
    EXPECT_EQ(game->turnsBegun(), stoppedAt);
    EXPECT_LT(stoppedAt, 60);
  }
}

TEST_F(WindowReplayTest, ADecisionThatCannotBeMadeIsToldWithItsLineAndTheReplayEnds) {
  // Lord 3 cannot press a command on turn 1: lord 1 plays first.
  const RecordReadResult read =
      ReadRecord("tarnel-record 1\ngame test\nrandom seed 1\nlord 3\n1 command 7\nend playing\n");
  ASSERT_TRUE(read.record) << read.reason;
  BuildReplay(*read.record);
  ASSERT_TRUE(replay->Start(*game, *random));
  mainWindow->show();
  RunUntil([&] { return exitRequests > 0; });
  ASSERT_TRUE(replay->refusal());
  EXPECT_EQ(replay->refusal()->line, 5);
  ASSERT_FALSE(messages.empty());
  EXPECT_TRUE(messages.back().contains(QStringLiteral("記録を再生できません。")))
      << messages.back().toStdString();
  EXPECT_TRUE(
      messages.back().contains(QStringLiteral("5 行目：ゲームが記録のとおりに進みません。")))
      << messages.back().toStdString();
  EXPECT_FALSE(messages.back().contains(QStringLiteral("turn"))) << messages.back().toStdString();
}

// Liu Bei's record says he acts on turn 3, but turn 3 passes in the
// computers' turns first: the replay is refused while the computer's timer
// runs. While the refusal is on screen nothing plays on: no computer turn,
// no attack's message over it.
TEST_F(WindowReplayTest, NothingPlaysOnWhileARefusalIsShown) {
  const RecordReadResult read =
      ReadRecord("tarnel-record 1\nrandom seed 166\nlord 2\n3 command 1\n3 choose 39\nend lost\n");
  ASSERT_TRUE(read.record) << read.reason;
  messagesWait = true;
  const QString refused = QStringLiteral("記録を再生できません。");
  bool told = false;
  whenWaiting = [&] {
    if (messageWindow->labelMsg()->text().contains(refused)) {
      told = true;
      const long long turn = game->turnsBegun();
      const std::size_t shown = messages.size();
      Spin(300);  // the computer's timer, at 1 ms, would have run many turns
      EXPECT_EQ(game->turnsBegun(), turn);
      EXPECT_EQ(messages.size(), shown);
      EXPECT_TRUE(messageWindow->labelMsg()->text().contains(refused));
    }
    messageWindow->command1()->click();
  };
  BuildReplay(*read.record);
  ASSERT_TRUE(replay->Start(*game, *random));
  mainWindow->show();
  RunUntil([&] { return exitRequests > 0; });
  ASSERT_TRUE(replay->refusal());
  EXPECT_EQ(replay->refusal()->line, 4);
  EXPECT_TRUE(told);
}

// The kept record of that game in the windows: every closed chooser shown
// as it was answered, and the replay stops where the game was abandoned, at
// the start of the computer's turn, whose attack is not played.
TEST_F(WindowReplayTest, ClosedChoosersAndAGameAbandonedInAnAttackReplayInTheWindows) {
  const SavedGame kept = AbandonedAtADefence();
  ASSERT_TRUE(kept.computerTimer);
  GameRecord record = kept.record;
  record.end = RecordEnd::Abandoned;
  const RecordReadResult read = ReadRecord(WriteRecord(record));
  ASSERT_TRUE(read.record) << read.reason;
  int chooses = 0, closed = 0;
  for (const Decision& d : read.record->decisions) {
    chooses += d.kind == DecisionKind::Choose;
    closed += d.kind == DecisionKind::Choose && d.value == 0;
  }
  ASSERT_GT(closed, 0);

  ASSERT_NO_FATAL_FAILURE(PlayToTheEnd(*read.record));
  EXPECT_EQ(choosersShown, chooses);
  const long long stoppedAt = game->turnsBegun();
  Spin(50);  // the computer's turn is not played
  EXPECT_EQ(game->turnsBegun(), stoppedAt);
  EXPECT_EQ(WriteSavedGame(game->Capture()), WriteSavedGame(kept));
}

// 記録はここまでです。 waits for OK; whatever ends the program meanwhile ends
// it cleanly (before, the message's end unwound out of the event loop and
// the program was terminated).
TEST_F(WindowReplayTest, WhateverEndsTheProgramAtTheEndOfTheRecordEndsItCleanly) {
  const GameRecord record = RecordedGame(30);
  const std::vector<std::pair<const char*, std::function<void()>>> enders = {
      {"Esc", [this] { SendKey(messageWindow.get(), Qt::Key_Escape, {}); }},
      {"main window closed (a restart, a logout)", [this] { mainWindow->close(); }},
      {"OK", [this] { messageWindow->command1()->click(); }},
  };
  for (const auto& [name, end] : enders) {
    SCOPED_TRACE(name);
    messages.clear();
    messagesWait = false;
    BuildReplay(record);
    QObject::connect(replay.get(), &WindowReplay::recordPlayed, replay.get(), [this] {
      messagesWait = true;
      replay->TellRecordPlayed();
    });
    // The message runs its own loop: the ender is run from inside it.
    whenWaiting = end;
    ASSERT_TRUE(replay->Start(*game, *random));
    mainWindow->show();
    RunUntil([&] { return exitRequests > 0; });
    whenWaiting = nullptr;
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), QStringLiteral("記録はここまでです。"));
    EXPECT_FALSE(messageWindow->isVisible());
    EXPECT_FALSE(mainWindow->isVisible());
  }
}

}  // namespace
}  // namespace tarnel::ui::testing
