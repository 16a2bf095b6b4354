// Whole player games through the real Game entry points, recorded and
// played again headless: the same decisions make the same game, draw for
// draw and line for line; and a record that cannot be played where it says
// is refused with its line and reason.

#include <gtest/gtest.h>

#include <optional>

#include "game/Replay.h"
#include "save/SavedGame.h"
#include "support/FakePlatform.h"
#include "support/FakeSaveStore.h"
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
  const std::size_t chosen = firstIndex(
      [](const Decision& d, std::size_t) { return d.kind == DecisionKind::Choose && d.value; });
  const std::size_t defence = firstIndex([&ds](const Decision& d, std::size_t i) {
    return d.kind == DecisionKind::Choose && i > 0 && ds[i - 1].turn != d.turn;
  });
  const std::size_t command =
      firstIndex([](const Decision& d, std::size_t) { return d.kind == DecisionKind::Command; });
  // Decisions stand on lines 5 and on (format, game, random, lord before);
  // a finished game's record states where it ended on the line before `end`.
  auto lineOf = [](std::size_t i) { return static_cast<int>(i) + 5; };
  auto endAfter = [&lineOf](std::size_t decisions) { return lineOf(decisions) + 1; };

  struct Edit {
    const char* name;
    std::function<void(GameRecord&)> edit;
    int line;
    const char* reason;
    RecordProblem problem = RecordProblem::OtherCourse;
  };
  const Edit edits[] = {
      {"a person not offered", [&](GameRecord& r) { r.decisions[chosen].value = 39; },
       lineOf(chosen), "not offered"},
      // A defence closed is asked again: the next line must answer it.
      {"a defence closed and never answered",
       [&](GameRecord& r) {
         r.decisions[defence].value = 0;
         r.decisions.erase(r.decisions.begin() + static_cast<std::ptrdiff_t>(defence) + 1,
                           r.decisions.end());
       },
       endAfter(defence + 1), "cut short", RecordProblem::CutShort},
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
      {"cut short", [&](GameRecord& r) { r.decisions.resize(r.decisions.size() / 2); },
       endAfter(ds.size() / 2), "cut short", RecordProblem::CutShort},
      {"the wrong end", [&](GameRecord& r) { r.end = RecordEnd::Won; }, endAfter(ds.size()),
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
    EXPECT_EQ(again.refusal->problem, e.problem);
  }
}

TEST(Replay, ARecordWrittenByHandPlaysAndTheGameRecordsTheSame) {
  // Cao Cao at seed 5 waits at turn 6: a chooser cancelled, a look at a
  // province, the chronicle shown, then 兵備 by Cao Cao himself.
  const RecordReadResult opening =
      ReadRecord("tarnel-record 1\nrandom seed 5\nlord 1\nend playing\n");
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

// The defence chooser has no Cancel; closing it gives 0 and the rules ask
// again, so the record holds `choose cancel` and then the answer. Such a
// record plays again exactly (it was refused: "cannot be cancelled").
TEST(Replay, ADefenceChooserClosedAndAskedAgainReplaysAsPlayed) {
  int reasked = 0;
  for (const auto& [seed, lord] : {std::pair<std::uint64_t, LordId>{161, 3}, {166, 2}, {110, 1}}) {
    SCOPED_TRACE(seed);
    BotStyle style;
    style.closeChooser = 0.5;
    BotView bot(seed * 7919 + 1, style);
    SeededRandom random(seed);
    FakePlatform platform;
    Game game(bot, random, platform, TestAssets());
    bot.game = &game;
    game.Start(lord - 1);
    PlayAsBot(game, bot, 3000);
    const std::vector<Decision>& ds = game.record().decisions;
    for (std::size_t i = 1; i < ds.size(); ++i)
      reasked += ds[i - 1].kind == DecisionKind::Choose && ds[i - 1].value == 0 &&
                 ds[i].kind == DecisionKind::Choose;
    const bool over = game.ended();
    const Replayed again =
        Replay(game.record(), over ? std::nullopt : std::optional(game.turnsBegun()));
    ASSERT_FALSE(again.refusal) << again.refusal->line << ": " << again.refusal->reason;
    EXPECT_EQ(again.game.state, WriteSavedGame(game.Capture()));
    EXPECT_EQ(again.game.log, bot.log);
  }
  EXPECT_GT(reasked, 0);
}

// A game closed as the main window's close button does it: the game keeps
// the start of its turn, the rules unwind.
struct AbandonedGame {
  bool abandoned = false;  // else the game ended first
  SavedGame kept;  // the saved game as the next start reads it
  GameRecord finished;  // the record of a game that ended
  std::vector<std::string> log;
};

using AbandonAt = std::function<bool(const Game&, const ChooserRequest*)>;

AbandonedGame PlayAndAbandon(std::uint64_t seed, LordId lord, BotStyle style, const AbandonAt& at,
                             long long mostTurns = 3000) {
  BotView bot(seed * 7919 + 1, style);
  SeededRandom random(seed);
  FakePlatform platform;
  FakeSaveStore store;
  Game game(bot, random, platform, TestAssets());
  game.KeepSavedGameIn(&store);
  bot.game = &game;
  bot.onWindow = [&](const ChooserRequest* request) {
    if (!at(game, request)) return;
    game.Close();
    throw ProgramEnded{};
  };
  game.Start(lord - 1);
  PlayAsBot(game, bot, mostTurns);
  AbandonedGame result;
  result.log = bot.log;
  if (game.ended() && game.end() != GameEnd::Closed) {
    result.finished = game.record();
    return result;
  }
  game.Close();  // the window closed between two events
  const SaveReadResult read = ReadSavedGame(store.writes.back());
  EXPECT_TRUE(read.game) << read.line << ": " << read.reason;
  if (read.game) result.kept = *read.game;
  result.abandoned = true;
  return result;
}

// The record as the game keeps an abandoned game (いいえ to the question,
// or 続きから遊ぶ of another), as text and read back.
GameRecord KeptAsAbandoned(const SavedGame& saved, bool withItsEnd = true) {
  GameRecord record = saved.record;
  record.end = RecordEnd::Abandoned;
  if (!withItsEnd) record.at.reset();  // as records kept before they said where they stopped
  const RecordReadResult read = ReadRecord(WriteRecord(record));
  EXPECT_TRUE(read.record) << read.line << ": " << read.reason;
  return read.record ? *read.record : record;
}

// A game abandoned at any moment is kept so that playing on reaches the
// very turn's start it stopped at, and the turn then goes on as it would
// have: a defence asked in a computer's attack is asked again.
TEST(Replay, AGameAbandonedAnywhereReplaysToWhereItStoppedAndPlaysOn) {
  struct Case {
    const char* name;
    AbandonAt at;
    bool defenceAskedAgain;
  };
  const auto afterTurn = [](long long turn, auto what) {
    return [turn, what](const Game& g, const ChooserRequest* r) {
      return g.turnsBegun() >= turn && what(g, r);
    };
  };
  const Case cases[] = {
      {"the defence chooser open in a computer's attack",
       afterTurn(40, [](const Game&, const ChooserRequest* r) { return r && !r->cancellable; }),
       true},
      {"a message open in a computer's turn",
       afterTurn(
           60, [](const Game& g, const ChooserRequest* r) { return !r && g.computerTimerArmed(); }),
       false},
      {"the chooser of the player's command open",
       afterTurn(30, [](const Game&, const ChooserRequest* r) { return r && r->cancellable; }),
       false},
      {"a message of the player's own turn",
       afterTurn(80, [](const Game& g,
                        const ChooserRequest* r) { return !r && !g.computerTimerArmed(); }),
       false},
  };
  for (const Case& c : cases) {
    for (const bool withItsEnd : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (withItsEnd ? "" : ", a record of version 1"));
      const AbandonedGame played = PlayAndAbandon(161, 3, BotStyle{}, c.at);
      ASSERT_TRUE(played.abandoned);
      const ReplayedGame replayed =
          ReplayToWhereItStopped(KeptAsAbandoned(played.kept, withItsEnd), TestAssets());
      ASSERT_TRUE(replayed.saved) << replayed.refusal.line << ": " << replayed.refusal.reason;
      // A record that does not say where it stopped goes on to the player's
      // next turn, unless a question it cannot answer stops it sooner.
      if (!withItsEnd && !c.defenceAskedAgain) continue;
      EXPECT_EQ(WriteSavedGame(*replayed.saved), WriteSavedGame(played.kept));

      // Played on: the turn goes on from its start.
      BotView bot(5, BotStyle{});
      SeededRandom random(0);
      FakePlatform platform;
      Game game(bot, random, platform, TestAssets());
      bot.game = &game;
      ASSERT_EQ(game.Resume(*replayed.saved), "");
      std::optional<bool> firstCancellable;
      bot.onWindow = [&](const ChooserRequest* r) {
        if (r && !firstCancellable) firstCancellable = r->cancellable;
      };
      PlayAsBot(game, bot, game.turnsBegun() + 1);
      if (c.defenceAskedAgain) {
        ASSERT_TRUE(firstCancellable);
        EXPECT_FALSE(*firstCancellable) << "the defence is asked again";
      }
    }
  }
}

// Scripted games that close choosers and are abandoned at random moments:
// every record kept replays to the same game, whatever the moment.
TEST(Replay, EveryGameClosedOrAbandonedAtRandomReplaysToTheSameState) {
  constexpr int kGames = 200;
  int abandoned = 0, inComputersTurn = 0, finished = 0;
  for (int i = 0; i < kGames; ++i) {
    SCOPED_TRACE("game " + std::to_string(i));
    std::mt19937_64 policy(static_cast<std::uint64_t>(i) * 31 + 7);
    BotStyle style;
    style.closeChooser = 0.3;
    // The moment: the n-th window opened, any kind; one game in 50 is
    // played to its end instead.
    const bool whole = i % 50 == 0;
    const int n = whole ? 0 : std::uniform_int_distribution<int>(1, 150)(policy);
    int windows = 0;
    const AbandonedGame played = PlayAndAbandon(
        static_cast<std::uint64_t>(1000 + i), LordId(1 + i % 3), style,
        [&](const Game&, const ChooserRequest*) { return ++windows == n; },
        whole ? kWholeGame : 400);
    if (!played.abandoned) {
      ++finished;
      const std::optional<ReplayRefusal> refusal = CheckRecordPlays(
          ReadRecord(WriteRecord(played.finished)).record.value_or(GameRecord{}), TestAssets());
      EXPECT_FALSE(refusal) << refusal->line << ": " << refusal->reason;
      continue;
    }
    ++abandoned;
    inComputersTurn += played.kept.computerTimer;
    const ReplayedGame replayed =
        ReplayToWhereItStopped(KeptAsAbandoned(played.kept), TestAssets());
    ASSERT_TRUE(replayed.saved) << replayed.refusal.line << ": " << replayed.refusal.reason;
    EXPECT_EQ(WriteSavedGame(*replayed.saved), WriteSavedGame(played.kept));
  }
  EXPECT_GT(abandoned, kGames / 2);
  EXPECT_GT(inComputersTurn, 0);
  EXPECT_GT(finished, 0);
}

}  // namespace
}  // namespace tarnel::testing
