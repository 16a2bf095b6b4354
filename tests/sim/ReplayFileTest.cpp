// tarnel-sim --replay on files: a player's saved game, played from its
// first turn, arrives at exactly its saved state (exit 0); edited, it
// arrives elsewhere with the first difference named (exit 1), or cannot be
// played where its record says (exit 2, the line and why).

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <sstream>

#include "Replay.h"
#include "support/FakePlatform.h"
#include "support/FakeSaveStore.h"
#include "support/GameFixture.h"
#include "support/PlayerBot.h"
#include "world/WorldRules.h"

namespace tarnel::sim {
namespace {

// A player's game of some three years, closed on a computer's turn: its
// saved game as the game wrote it.
std::string SavedPlayerGame() {
  testing::BotView bot(42, testing::BotStyle{});
  SeededRandom random(166);
  testing::FakePlatform platform;
  testing::FakeSaveStore store;
  Game game(bot, random, platform, testing::TestAssets());
  bot.game = &game;
  game.KeepSavedGameIn(&store);
  game.Start(1);
  testing::PlayAsBot(game, bot, 160);
  game.Close();
  return store.writes.back();
}

struct ReplayRun {
  int exit;
  std::string out, err;
};

ReplayRun ReplaySaved(const std::string& text) {
  QTemporaryDir dir;
  const QString path = dir.filePath("save.txt");
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text.data(), qsizetype(text.size()));
  file.close();
  std::ostringstream out, err;
  const int exit = ReplayFile({path.toStdString(), true, true, nullptr}, out, err);
  return {exit, out.str(), err.str()};
}

// The text with word `word` (from 0) of the first line that starts with
// `start` replaced by `value`.
std::string Edited(std::string text, const std::string& start, int word, const std::string& value) {
  std::size_t at = text.find("\n" + start);
  EXPECT_NE(at, std::string::npos) << start;
  for (int k = 0; k < word; ++k) at = text.find(' ', at + 1);
  const std::size_t end = text.find_first_of(" \n", at + 1);
  return text.replace(at + 1, end - at - 1, value);
}

int LineOf(const std::string& text, const std::string& start) {
  const std::size_t at = text.find("\n" + start);
  return 2 + int(std::count(text.begin(), text.begin() + std::ptrdiff_t(at), '\n'));
}

TEST(ReplayFile, ASavedGameArrivesAtExactlyItsState) {
  const std::string saved = SavedPlayerGame();
  ASSERT_EQ(saved.rfind("tarnel-save " + std::to_string(kSaveVersion) + "\n", 0), 0u);
  ASSERT_NE(saved.find("\nrecord random seed 166\n"), std::string::npos);
  const ReplayRun run = ReplaySaved(saved);
  EXPECT_EQ(run.exit, kReplayArrived) << run.err;
  EXPECT_NE(run.out.find("\nR "), std::string::npos);  // a line per replayed decision
  EXPECT_NE(run.out.find("\nY "), std::string::npos);  // and the final state
}

TEST(ReplayFile, AnEditedSavedGameArrivesElsewhereOrIsRefused) {
  const std::string saved = SavedPlayerGame();
  // A different state saved than the record makes: the first different line.
  const std::string richer = Edited(saved, "province 3 ", 6, "99");  // its gold
  ReplayRun run = ReplaySaved(richer);
  EXPECT_EQ(run.exit, kReplayDiffers);
  EXPECT_NE(
      run.err.find("line " + std::to_string(LineOf(richer, "province 3 ")) + ": saved 'province 3"),
      std::string::npos)
      << run.err;

  // A decision taken back: the game goes another way.
  const std::size_t drafted = saved.find(" command 3\n");
  ASSERT_NE(drafted, std::string::npos);
  const std::size_t lineStart = saved.rfind('\n', drafted) + 1;
  std::string otherWay = saved;
  otherWay.replace(drafted, 10, " command 1");
  run = ReplaySaved(otherWay);
  EXPECT_EQ(run.exit, kReplayDiffers) << run.err;
  EXPECT_NE(run.err.find("arrives elsewhere: line "), std::string::npos) << run.err;

  // A person nobody offers: refused at its line.
  const std::size_t chose = saved.find(" choose ", lineStart);
  const std::size_t chooseLine = saved.rfind('\n', chose) + 1;
  std::string stranger = saved;
  stranger.replace(chose, saved.find('\n', chose) - chose, " choose 39");
  const int line =
      1 + int(std::count(saved.begin(), saved.begin() + std::ptrdiff_t(chooseLine), '\n'));
  run = ReplaySaved(stranger);
  EXPECT_EQ(run.exit, kReplayRefused);
  EXPECT_NE(run.err.find("line " + std::to_string(line) + ": "), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("not offered"), std::string::npos) << run.err;
}

// A save of version 2 written before games kept their record has no record
// lines: it resumes as a game whose record has no beginning, which is
// neither replayed nor kept among the replays; version 1 the same.
TEST(ReplayFile, ASaveWithoutRecordLinesResumesButIsNotReplayed) {
  const std::string saved = SavedPlayerGame();
  std::istringstream lines(saved);
  std::string withoutRecord, line;
  while (std::getline(lines, line))
    if (line.rfind("record ", 0) != 0) withoutRecord += line + "\n";
  for (const char* version : {"tarnel-save 2", "tarnel-save 1"}) {
    SCOPED_TRACE(version);
    // Before version 3 a tooltip was kept as its text: "tooltip 3 長安：20".
    std::string text;
    std::istringstream v3(withoutRecord);
    while (std::getline(v3, line)) {
      int province = 0, soldiers = 0;
      if (line.rfind("shown ", 0) == 0 &&
          std::sscanf(line.c_str(), "shown %d %d", &province, &soldiers) == 2)
        line = "tooltip " + std::to_string(province) + " " + ProvinceTooltip(province, soldiers);
      text += line + "\n";
    }
    text.replace(0, text.find('\n'), version);
    if (std::string(version) == "tarnel-save 1") {
      std::string v1;
      std::istringstream v2(text);
      while (std::getline(v2, line))
        if (line.rfind("said ", 0) != 0 && line.rfind("arg ", 0) != 0) v1 += line + "\n";
      text = v1;
    }
    const SaveReadResult read = ReadSavedGame(text);
    ASSERT_TRUE(read.game) << read.line << ": " << read.reason;
    EXPECT_FALSE(read.game->record.fromStart());

    QuietView nobody;
    SeededRandom random(1);
    testing::FakePlatform platform;
    Game game(nobody, random, platform, testing::TestAssets());
    EXPECT_EQ(game.Resume(*read.game), "");
    EXPECT_FALSE(game.record().fromStart());
    // Written again, it still has no record lines.
    EXPECT_EQ(WriteSavedGame(game.Capture()).find("\nrecord "), std::string::npos);

    const ReplayRun run = ReplaySaved(text);
    EXPECT_EQ(run.exit, kReplayRefused);
    EXPECT_NE(run.err.find("first turn"), std::string::npos) << run.err;
  }
}

// A save whose state is whole but one record line is damaged: refused with
// that line and the damage named, not put down to an older version.
TEST(ReplayFile, ASaveWithADamagedRecordLineIsRefusedAtThatLine) {
  const std::string saved = SavedPlayerGame();
  // The first command in the record, "record TURN command K", misspelt.
  std::size_t at = saved.find(" command ", saved.find("\nrecord "));
  ASSERT_NE(at, std::string::npos);
  std::string damaged = saved;
  damaged.replace(at + 1, 7, "comand");
  at = saved.rfind('\n', at);
  const int line = 2 + int(std::count(saved.begin(), saved.begin() + std::ptrdiff_t(at), '\n'));
  const SaveReadResult read = ReadSavedGame(damaged);
  ASSERT_TRUE(read.game) << read.line << ": " << read.reason;
  EXPECT_EQ(read.game->recordDamagedLine, line);
  const ReplayRun run = ReplaySaved(damaged);
  EXPECT_EQ(run.exit, kReplayRefused);
  EXPECT_NE(run.err.find("line " + std::to_string(line)), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("damaged"), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find("older version"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace tarnel::sim
