// Start-up flows of the program: the zoom a run starts at, and 続きから遊ぶ,
// which replays an abandoned game to where it stopped and hands it to a new
// copy through the saved game.

#include <gtest/gtest.h>

#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "KeptGameFixture.h"
#include "game/Replay.h"
#include "platform/ReplayFolder.h"
#include "save/Record.h"
#include "save/SavedGame.h"
#include "support/FakePlatform.h"
#include "support/GameFixture.h"
#include "support/PlayerBot.h"
#include "ui/PlayOn.h"
#include "ui/StartUpZoom.h"

namespace tarnel::ui::testing {
namespace {

TEST(StartUpZoom, TheCommandLineOverTheSettingsAndTheUsersScaleFactorOverBoth) {
  // 自動 starts at 1; the application object settles it on the screen.
  struct Case {
    const char* name;
    std::optional<Zoom> commandLine;
    std::optional<Zoom> settings;
    bool userScaleFactor;
    Zoom chosen;
    int factor;
    bool fixed;
  };
  const Case cases[] = {
      {"nothing chosen: auto", {}, {}, false, Zoom::Auto, 1, false},
      {"the settings' zoom", {}, Zoom::X3, false, Zoom::X3, 3, false},
      {"the settings' auto", {}, Zoom::Auto, false, Zoom::Auto, 1, false},
      {"the command line alone", Zoom::X2, {}, false, Zoom::X2, 2, false},
      {"the command line over the settings", Zoom::X1, Zoom::X3, false, Zoom::X1, 1, false},
      {"the command line's auto over the settings", Zoom::Auto, Zoom::X2, false, Zoom::Auto, 1,
       false},
      {"the user's QT_SCALE_FACTOR over the settings", {}, Zoom::X3, true, Zoom::X3, 1, true},
      {"the user's QT_SCALE_FACTOR over the command line", Zoom::X2, Zoom::X1, true, Zoom::X2, 1,
       true},
      {"the user's QT_SCALE_FACTOR and auto", {}, {}, true, Zoom::Auto, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameSettings settings;
    settings.zoom = c.settings;
    const ZoomInEffect zoom = ChooseZoom(c.commandLine, settings, c.userScaleFactor);
    EXPECT_EQ(zoom.chosen, c.chosen);
    EXPECT_EQ(zoom.factor, c.factor);
    EXPECT_EQ(zoom.fixedByEnvironment, c.fixed);
  }
}

TEST(StartUpZoom, TheScaleFactorIsSetOnlyForAZoomAndOnlyUntilWithdrawn) {
  qunsetenv("QT_SCALE_FACTOR");
  {
    ScaleFactorForStartUp one(ZoomInEffect{Zoom::X1, 1, false});
    EXPECT_FALSE(qEnvironmentVariableIsSet("QT_SCALE_FACTOR"));
  }
  {
    ScaleFactorForStartUp two(ZoomInEffect{Zoom::Auto, 2, false});
    EXPECT_EQ(qgetenv("QT_SCALE_FACTOR"), "2");
    two.Withdraw();
    EXPECT_FALSE(qEnvironmentVariableIsSet("QT_SCALE_FACTOR"));
  }
  // The user's own is left where it is, also when the guard goes.
  qputenv("QT_SCALE_FACTOR", "1.5");
  { ScaleFactorForStartUp users(ZoomInEffect{Zoom::X2, 1, true}); }
  EXPECT_EQ(qgetenv("QT_SCALE_FACTOR"), "1.5");
  qunsetenv("QT_SCALE_FACTOR");
}

// 自動 on a screen whose available area is `physical` pixels: each
// application object made is counted, and sees the area in its logical
// pixels at its factor.
TEST(StartUpZoom, AutoMakesOneApplicationObjectOnTheScreenItRemembers) {
  struct Case {
    const char* name;
    std::optional<AutoZoomMemory> remembered;
    QSize physical;
    std::vector<int> made;
    int factor;
    std::optional<AutoZoomMemory> kept;
  };
  const Case cases[] = {
      {"first start, a 1x screen", {}, {1280, 1024}, {1}, 1, AutoZoomMemory{1, {1280, 1024}}},
      {"first start, a 2x screen", {}, {2560, 1400}, {1, 2}, 2, AutoZoomMemory{2, {1280, 700}}},
      {"the 2x screen again",
       AutoZoomMemory{2, {1280, 700}},
       {2560, 1400},
       {2},
       2,
       AutoZoomMemory{2, {1280, 700}}},
      {"the 1x screen again",
       AutoZoomMemory{1, {1280, 1024}},
       {1280, 1024},
       {1},
       1,
       AutoZoomMemory{1, {1280, 1024}}},
      {"from the 2x screen to a 1x one",
       AutoZoomMemory{2, {1280, 700}},
       {1280, 1024},
       {2, 1},
       1,
       AutoZoomMemory{1, {1280, 1024}}},
      {"from the 1x screen to a 3x one",
       AutoZoomMemory{1, {1280, 1024}},
       {3840, 2100},
       {1, 3},
       3,
       AutoZoomMemory{3, {1280, 700}}},
      {"a 2x screen with another panel",
       AutoZoomMemory{2, {1280, 700}},
       {2560, 1380},
       {2, 1, 2},
       2,
       AutoZoomMemory{2, {1280, 690}}},
      {"no screen", AutoZoomMemory{2, {1280, 700}}, {}, {2, 1}, 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<int> made;
    std::optional<AutoZoomMemory> memory = c.remembered;
    const int factor = SettleAutoFactor(memory, [&](int f) {
      made.push_back(f);
      return c.physical.isEmpty() ? QSize() : c.physical / f;
    });
    EXPECT_EQ(factor, c.factor);
    EXPECT_EQ(made, c.made);
    EXPECT_EQ(memory, c.kept);
  }
}

// Answers the first system box of that name with `answer`.
void AnswerBox(const QString& name, QMessageBox::StandardButton answer) {
  auto* poll = new QTimer(qApp);
  poll->setInterval(1);
  QObject::connect(poll, &QTimer::timeout, poll, [poll, name, answer] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(w);
      if (box && box->objectName() == name && box->isVisible()) {
        box->button(answer)->click();
        poll->deleteLater();
        return;
      }
    }
  });
  poll->start();
}

// A player's game of the bot, played headless until `turns` turns have
// begun and then on to the player's next turn, where it waits: the game as
// its save holds it, and its record ended abandoned.
struct CutGame {
  std::string state;
  GameRecord record;
};

CutGame PlayAndLeave(std::uint64_t seed, LordId lord, long long turns) {
  tarnel::testing::BotView bot(seed * 7919 + 1, tarnel::testing::BotStyle{});
  SeededRandom random(seed);
  tarnel::testing::FakePlatform platform;
  Game game(bot, random, platform, tarnel::testing::TestAssets());
  bot.game = &game;
  game.Start(lord - 1);
  tarnel::testing::PlayAsBot(game, bot, turns);
  while (!game.ended() && game.computerTimerArmed()) game.ComputerTick();
  CutGame cut{WriteSavedGame(game.Capture()), game.record()};
  cut.record.end = game.ended() ? cut.record.end : RecordEnd::Abandoned;
  return cut;
}

class PlayOnTest : public KeptGameTest {
 protected:
  std::vector<QStringList> started;

  void TearDown() override {
    keeper->Finish();
    MainWindowTest::TearDown();
  }

  // This copy's own game: lord 1's, kept in the saved game, at a turn of
  // the player's.
  void PlayThisCopysGame() {
    Build(std::make_unique<SeededRandom>(11), {1, 300});
    game->KeepSavedGameIn(keeper.get());
    game->Start(0);
    RunUntil([&] { return game->ended() || mainWindow->command1(7)->isEnabled(); });
    ASSERT_FALSE(game->ended());
  }

  QString WriteRecordFile(const GameRecord& record) {
    const QString path = dir.filePath("left.txt");
    QFile out(path);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(QByteArray::fromStdString(WriteRecord(record)));
    return path;
  }

  bool PlayOnWith(const QString& path, ReplayFolder& replays) {
    RestartContext restart;
    restart.keeper = keeper.get();
    restart.savedGame = file.get();
    restart.program = "/games/tarnel";
    restart.startCopy = [this](const QString&, const QStringList& arguments) {
      started.push_back(arguments);
      return true;
    };
    const KeptReplaysContext c{*game, mainWindow.get(), replays, restart, Zoom::X1, true};
    return PlayOn(path, c);
  }
};

// The record of a game left at a turn is played on to exactly that turn's
// state (the world, the draws, the record), which the new copy finds in the
// saved game; this copy's game is kept among the replays as abandoned.
TEST_F(PlayOnTest, ARecordCutAtATurnPlaysOnToExactlyThatTurnsState) {
  for (const long long turns : {1LL, 60LL, 170LL}) {
    SCOPED_TRACE(turns);
    const CutGame left = PlayAndLeave(161, 3, turns);
    ASSERT_EQ(left.record.end, RecordEnd::Abandoned);
    keeper->Finish();
    UseFile(dir.filePath(QStringLiteral("tarnel-save-%1.txt").arg(turns)));
    PlayThisCopysGame();
    QTemporaryDir shelfDir;
    ReplayFolder replays(shelfDir.filePath("replays"));
    started.clear();
    AnswerBox("PlayOnQuestion", QMessageBox::Yes);
    ASSERT_TRUE(PlayOnWith(WriteRecordFile(left.record), replays));
    ASSERT_EQ(started.size(), 1u);
    EXPECT_TRUE(started[0].contains("--restarted"));
    const SaveReadResult read = file->Read(GameSaveChecks());
    ASSERT_TRUE(read.game) << read.reason;
    EXPECT_EQ(WriteSavedGame(*read.game), left.state);
    const auto kept = replays.List();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].end, RecordEnd::Abandoned);
  }
}

// A game that ended has nothing to go on with: refused, and nothing of this
// copy's is touched.
TEST_F(PlayOnTest, AnEndedRecordIsRefused) {
  const CutGame ended = PlayAndLeave(178, 2, 200'000);
  ASSERT_EQ(ended.record.end, RecordEnd::Lost);
  PlayThisCopysGame();
  keeper->Finish();
  const SaveReadResult before = file->Read(GameSaveChecks());
  ASSERT_TRUE(before.game) << before.reason;
  QTemporaryDir shelfDir;
  ReplayFolder replays(shelfDir.filePath("replays"));
  AnswerBox("CannotPlayOn", QMessageBox::Ok);
  EXPECT_FALSE(PlayOnWith(WriteRecordFile(ended.record), replays));
  EXPECT_TRUE(started.empty());
  EXPECT_TRUE(replays.List().empty());
  const SaveReadResult after = file->Read(GameSaveChecks());
  ASSERT_TRUE(after.game);
  EXPECT_EQ(WriteSavedGame(*after.game), WriteSavedGame(*before.game));
}

}  // namespace
}  // namespace tarnel::ui::testing
