// Whole player games through the real Game entry points, recorded and
// played again headless: the same decisions make the same game, draw for
// draw and line for line; and a record that cannot be played where it says
// is refused with its line and reason.

#include <gtest/gtest.h>

#include <optional>

#include "game/Replay.h"
#include "save/SavedGame.h"
#include "support/FakePlatform.h"
#include "support/GameFixture.h"
#include "support/PlayerBot.h"

namespace tarnel::testing {
namespace {

constexpr long long kWholeGame = 200'000;

struct PlayedGame {
  std::string state;  // the game as a save would hold it
  std::vector<std::string> log;
  GameRecord record;
  GameEnd end = GameEnd::Running;
  long long turns = 0;
};

PlayedGame PlayBotGame(std::uint64_t seed, LordId lord, long long turns) {
  BotView bot(seed * 7919 + 1, BotStyle{});
  SeededRandom random(seed);
  FakePlatform platform;
  Game game(bot, random, platform, TestAssets());
  bot.game = &game;
  game.Start(lord - 1);
  PlayAsBot(game, bot, turns);
  return {WriteSavedGame(game.Capture()), bot.log, game.record(), game.end(), game.turnsBegun()};
}

struct Replayed {
  PlayedGame game;
  Replayer::Step step = Replayer::Step::Refused;
  std::optional<ReplayRefusal> refusal;
};

// The record as text, read back and played with draws that start elsewhere.
Replayed Replay(const GameRecord& record, std::optional<long long> stopAtTurn = std::nullopt) {
  const RecordReadResult read = ReadRecord(WriteRecord(record));
  EXPECT_TRUE(read.record) << read.line << ": " << read.reason;
  LoggingView shown;
  Replayer replayer(shown, read.record ? *read.record : record);
  SeededRandom random(12345);
  FakePlatform platform;
  Game game(replayer, random, platform, TestAssets());
  Replayed r;
  if (replayer.Begin(game, random)) r.step = replayer.PlayThrough(stopAtTurn);
  r.refusal = replayer.refusal();
  r.game = {WriteSavedGame(game.Capture()), shown.log, game.record(), game.end(),
            game.turnsBegun()};
  return r;
}

struct GameCase {
  const char* name;
  std::uint64_t seed;
  LordId lord;
  long long turns;  // kWholeGame: to its end
  GameEnd end;
};

const GameCase kGames[] = {
    {"victory, the export question answered", 110, 1, kWholeGame, GameEnd::Unified},
    {"victory, no chronicle shown", 90, 1, kWholeGame, GameEnd::Unified},
    {"defeat in the first years", 178, 2, kWholeGame, GameEnd::Defeated},
    {"defeat after cancelled choices", 166, 2, kWholeGame, GameEnd::Defeated},
    {"a war stopped in its fourth year", 161, 3, 170, GameEnd::Running},
    {"Sun Quan's long war lost", 161, 3, kWholeGame, GameEnd::Defeated},
};

TEST(Replay, EveryRecordedGameIsPlayedAgainExactly) {
  int cancels = 0, defences = 0, exports = 0, surrenders = 0, keys = 0, rightPresses = 0;
  for (const GameCase& c : kGames) {
    SCOPED_TRACE(c.name);
    const PlayedGame played = PlayBotGame(c.seed, c.lord, c.turns);
    ASSERT_EQ(played.end, c.end);
    const bool over = c.end != GameEnd::Running;
    const Replayed again = Replay(played.record, over ? std::nullopt : std::optional(played.turns));
    ASSERT_FALSE(again.refusal) << again.refusal->line << ": " << again.refusal->reason;
    EXPECT_EQ(again.step, over ? Replayer::Step::Ended : Replayer::Step::Waiting);
    EXPECT_EQ(again.game.end, played.end);
    EXPECT_EQ(again.game.turns, played.turns);
    EXPECT_EQ(again.game.state, played.state);  // the world, the draws, the record
    EXPECT_EQ(again.game.log, played.log);
    EXPECT_EQ(again.game.record, played.record);

    long long lastTurn = 0;
    for (const Decision& d : played.record.decisions) {
      cancels += d.kind == DecisionKind::Choose && d.value == 0;
      // A chooser opened by no decision of that turn: a defence, asked in
      // the computer's turn.
      defences += d.kind == DecisionKind::Choose && d.turn != lastTurn;
      exports += d.kind == DecisionKind::Export;
      keys += d.kind == DecisionKind::Key;
      rightPresses += d.kind == DecisionKind::Province && d.button == MouseButton::Other;
      lastTurn = d.turn;
    }
    for (const std::string& line : played.log)
      surrenders += line.find("は降伏しました") != std::string::npos;
  }
  // The table plays every kind of decision and the conquest of a lord.
  EXPECT_GT(cancels, 0);
  EXPECT_GT(defences, 0);
  EXPECT_GT(exports, 0);
  EXPECT_GT(surrenders, 0);
  EXPECT_GT(keys, 0);
  EXPECT_GT(rightPresses, 0);
}

// A record edited where it no longer fits the game: refused at that line.
TEST(Replay, ADecisionThatCannotBeMadeIsRefusedWithItsLine) {
  const PlayedGame played = PlayBotGame(166, 2, kWholeGame);
  const std::vector<Decision>& ds = played.record.decisions;
  auto firstIndex = [&ds](auto pred) {
    for (std::size_t i = 0; i < ds.size(); ++i)
      if (pred(ds[i], i)) return i;
    ADD_FAILURE() << "no such decision in the game";
    return std::size_t(0);
  };
  const std::size_t chosen =
      firstIndex([](const Decision& d, std::size_t) { return d.kind == DecisionKind::Choose && d.value; });
  const std::size_t defence = firstIndex([&ds](const Decision& d, std::size_t i) {
    return d.kind == DecisionKind::Choose && i > 0 && ds[i - 1].turn != d.turn;
  });
  const std::size_t command =
      firstIndex([](const Decision& d, std::size_t) { return d.kind == DecisionKind::Command; });
  // Decisions stand on lines 5 and on (format, game, random, lord before).
  auto lineOf = [](std::size_t i) { return static_cast<int>(i) + 5; };

  struct Edit {
    const char* name;
    std::function<void(GameRecord&)> edit;
    int line;
    const char* reason;
  };
  const Edit edits[] = {
      {"a person not offered",
       [&](GameRecord& r) { r.decisions[chosen].value = 39; }, lineOf(chosen), "not offered"},
      {"a defence cancelled",
       [&](GameRecord& r) { r.decisions[defence].value = 0; }, lineOf(defence),
       "cannot be cancelled"},
      {"a command on the computer's turn",
       [&](GameRecord& r) {
         Decision early = r.decisions[command];
         early.turn = 1;
         r.decisions.insert(r.decisions.begin(), early);
       },
       5, "not enabled"},
      {"a command where a chooser's answer stands",
       [&](GameRecord& r) {
         r.decisions[chosen].kind = DecisionKind::Command;
         r.decisions[chosen].value = 7;
       },
       lineOf(chosen), "asks for a person"},
      {"cut short",
       [&](GameRecord& r) { r.decisions.resize(r.decisions.size() / 2); },
       lineOf(ds.size() / 2), "cut short"},
      {"the wrong end", [&](GameRecord& r) { r.end = RecordEnd::Won; }, lineOf(ds.size()),
       "ended lost"},
  };
  for (const Edit& e : edits) {
    SCOPED_TRACE(e.name);
    GameRecord edited = played.record;
    e.edit(edited);
    const Replayed again = Replay(edited);
    EXPECT_EQ(again.step, Replayer::Step::Refused);
    ASSERT_TRUE(again.refusal);
    EXPECT_EQ(again.refusal->line, e.line);
    EXPECT_NE(again.refusal->reason.find(e.reason), std::string::npos) << again.refusal->reason;
  }
}

TEST(Replay, ARecordWrittenByHandPlaysAndTheGameRecordsTheSame) {
  // Cao Cao at seed 5 waits at turn 6: a chooser cancelled, a look at a
  // province, the chronicle shown, then 兵備 by Cao Cao himself.
  const RecordReadResult opening = ReadRecord("tarnel-record 1\nrandom seed 5\nlord 1\nend playing\n");
  ASSERT_TRUE(opening.record);
  const Replayed first = Replay(*opening.record);  // to the player's first turn
  ASSERT_EQ(first.step, Replayer::Step::Waiting);
  const long long turn = first.game.turns;
  const std::string text = "tarnel-record 1\n# by hand\nrandom seed 5\nlord 1\n" +
                           std::to_string(turn) + " command 3\n" + std::to_string(turn) +
                           " choose cancel\n" + std::to_string(turn) + " province 2 right\n" +
                           std::to_string(turn) + " key ctrl+l\n" + std::to_string(turn) +
                           " command 3\n" + std::to_string(turn) + " choose 1\nend playing\n";
  const RecordReadResult read = ReadRecord(text);
  ASSERT_TRUE(read.record) << read.line << ": " << read.reason;
  const Replayed again = Replay(*read.record);
  ASSERT_FALSE(again.refusal) << again.refusal->line << ": " << again.refusal->reason;
  EXPECT_EQ(again.step, Replayer::Step::Waiting);
  EXPECT_GT(again.game.turns, turn);
  EXPECT_EQ(again.game.record.decisions, read.record->decisions);
}

}  // namespace
}  // namespace tarnel::testing
