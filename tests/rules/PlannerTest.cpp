// Lords that plan: the game's own draws are the same whether the planner
// thinks or its decisions are merely handed over; a game against planning
// lords replays exactly from its record; and in plain positions the
// planner takes the attack that wins and leaves the one that loses.

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "commands/ComputerLord.h"
#include "game/Replay.h"
#include "planner/Planner.h"
#include "save/SavedGame.h"
#include "support/FakePlatform.h"
#include "support/GameFixture.h"
#include "support/PlayerBot.h"
#include "world/Scenario.h"

namespace tarnel::testing {
namespace {

// The game's generator, every draw written down.
class LoggedRandom final : public RandomSource {
 public:
  // Wraps the seeded generator and logs every draw. Saved state and starting point are passed
  // through, so the saved game matches an unlogged run.
  explicit LoggedRandom(std::uint64_t seed) : seeded_(seed) {}
  double Next() override {
    draws.push_back(seeded_.Next());
    return draws.back();
  }
  std::string SavedState() const override { return seeded_.SavedState(); }
  std::string StartingPoint() const override { return seeded_.StartingPoint(); }
  std::vector<double> draws;

 private:
  SeededRandom seeded_;
};

// The planner's decisions, kept in order as it makes them.
class KeptDecisions final : public LordPlanner {
 public:
  // Forwards to the real planner and records each order and defender in the order they were asked
  // for.
  explicit KeptDecisions(planning::Planners lords) : planner_(lords) {}
  bool Plans(LordId lord) const override { return planner_.Plans(lord); }
  TurnOrder PlanTurn(const WorldState& w) override {
    orders.push_back(planner_.PlanTurn(w));
    return orders.back();
  }
  PersonId PlanDefence(const WorldState& w) override {
    defenders.push_back(planner_.PlanDefence(w));
    return defenders.back();
  }
  std::vector<TurnOrder> orders;
  std::vector<PersonId> defenders;

 private:
  planning::Planner planner_;
};

// The same decisions handed over again without a thought.
class HandedDecisions final : public LordPlanner {
 public:
  // Replays the kept decisions in order without planning. at() throws if this game asks for more
  // decisions than were kept. kept must outlive this object.
  HandedDecisions(planning::Planners lords, const KeptDecisions& kept)
      : lords_(lords), kept_(kept) {}
  // Looks up lord's flag by its id; {false, false, true, true} plans for lords 2 and 3.
  bool Plans(LordId lord) const override { return lords_[static_cast<std::size_t>(lord)]; }
  TurnOrder PlanTurn(const WorldState&) override { return kept_.orders.at(order_++); }
  PersonId PlanDefence(const WorldState&) override { return kept_.defenders.at(defender_++); }

 private:
  planning::Planners lords_;
  const KeptDecisions& kept_;
  std::size_t order_ = 0, defender_ = 0;
};

struct DemoRun {
  std::vector<double> draws;
  std::string state;
};

// Plays a demo game until turns turns have begun, the game ends or its timer stops. Returns every
// draw and the saved-game text.
DemoRun PlayDemo(std::uint64_t seed, LordPlanner& planner, long long turns) {
  QuietView view;
  LoggedRandom random(seed);
  FakePlatform platform;
  Game game(view, random, platform, TestAssets());
  game.SetPlanner(&planner);
  game.Start(8);
  while (!game.ended() && game.computerTimerArmed() && game.turnsBegun() < turns)
    game.ComputerTick();
  return {random.draws, WriteSavedGame(game.Capture())};
}

// The first run must make over 100 orders and at least one defence, so the comparison covers both.
// Equal draws and states mean planning takes nothing from the game's generator.
TEST(PlannerTest, GameDrawsAreTheSameWhetherThePlannerThinksOrNot) {
  const planning::Planners lords{false, false, true, true};
  KeptDecisions thinking(lords);
  const DemoRun thought = PlayDemo(11, thinking, 600);
  ASSERT_GT(thinking.orders.size(), 100u);
  ASSERT_FALSE(thinking.defenders.empty());
  HandedDecisions handed(lords, thinking);
  const DemoRun given = PlayDemo(11, handed, 600);
  EXPECT_EQ(thought.draws, given.draws);
  EXPECT_EQ(thought.state, given.state);
}

// Two planners built alike agree, and one planner asked twice gives the same order.
TEST(PlannerTest, SameWorldGetsTheSameDecision) {
  WorldState w;
  LoadRoster(w);
  LoadOpeningMap(w);
  // Every person starts fresh.
  for (Person& p : w.persons) p.hasActed = 0;
  w.year = 210;
  w.season = 3;
  w.playerLord = 1;
  w.currentProvince = 10;
  w.currentLord = 2;
  w.province(10).hasMoved = 1;
  planning::Planner a({false, false, true, false});
  planning::Planner b({false, false, true, false});
  EXPECT_EQ(a.PlanTurn(w), b.PlanTurn(w));
  EXPECT_EQ(a.PlanTurn(w), a.PlanTurn(w));
}

// A player's game against planning opponents, by the bot, and its record
// played again from its text.
TEST(PlannerTest, GameAgainstPlanningLordsReplaysFromItsRecord) {
  // A bot game of up to 900 turns against planning opponents; PlanOpponents is set before Start so
  // the record carries the flag.
  BotView bot(5, BotStyle{});
  SeededRandom random(5);
  FakePlatform platform;
  Game game(bot, random, platform, TestAssets());
  bot.game = &game;
  game.PlanOpponents(true);
  game.Start(0);
  PlayAsBot(game, bot, 900);
  ASSERT_TRUE(game.record().planningOpponents);
  const std::string text = WriteRecord(game.record());
  EXPECT_NE(text.find("\nopponents planning\n"), std::string::npos);

  const RecordReadResult read = ReadRecord(text);
  ASSERT_TRUE(read.record) << read.line << ": " << read.reason;
  EXPECT_TRUE(read.record->planningOpponents);
  LoggingView shown;
  // The replay uses a generator with a different seed, 999, yet must give the same log and saved
  // game as the recorded game.
  Replayer replayer(shown, *read.record);
  SeededRandom other(999);
  FakePlatform replayPlatform;
  Game again(replayer, other, replayPlatform, TestAssets());
  ASSERT_TRUE(replayer.Begin(again, other));
  replayer.PlayThrough(game.turnsBegun());
  EXPECT_EQ(shown.log, bot.log);
  EXPECT_EQ(WriteSavedGame(again.Capture()), WriteSavedGame(game.Capture()));

  // The same record against the fixed rule is another game.
  GameRecord asSpecified = *read.record;
  // With the flag cleared the replay must differ. If Begin refuses, the log stays empty, which
  // also differs from the bot's log.
  asSpecified.planningOpponents = false;
  LoggingView shownFixed;
  Replayer fixed(shownFixed, asSpecified);
  SeededRandom third(1);
  Game plain(fixed, third, replayPlatform, TestAssets());
  if (fixed.Begin(plain, third)) fixed.PlayThrough(game.turnsBegun());
  EXPECT_NE(shownFixed.log, bot.log);
}

TEST(PlannerTest, RecordWithoutOpponentsLineIsAsSpecified) {
  // A record without planning writes no opponents line and reads back as not planning. An unknown
  // value such as clever makes reading fail.
  GameRecord record{"1.0", "seed 3", 2, false, {}, std::nullopt, RecordEnd::Playing, 0};
  const std::string text = WriteRecord(record);
  EXPECT_EQ(text.find("opponents"), std::string::npos);
  const RecordReadResult read = ReadRecord(text);
  ASSERT_TRUE(read.record);
  EXPECT_FALSE(read.record->planningOpponents);
  EXPECT_FALSE(
      ReadRecord("tarnel-record 1\nrandom seed 1\nlord 1\nopponents clever\nend playing\n").record);
}

// Spring 210, the turn of 劉備's province 10 (neighbours 9 曹操, 13 neutral,
// 8 曹操), reshaped by each case.
WorldState OpeningTurnOfLiuBei() {
  WorldState w;
  LoadRoster(w);
  LoadOpeningMap(w);
  w.year = 210;
  w.season = 3;
  w.playerLord = kDemoPlayer;
  w.currentProvince = 10;
  w.currentLord = 2;
  w.province(10).hasMoved = 1;
  return w;
}

// Gives p to owner with soldiers, training, armament and town at 100 and food at 200.
void Fortify(Province& p, LordId owner) {
  p.owner = owner;
  p.soldiers = 100;
  p.training = 100;
  p.armament = 100;
  p.town = 100;
  p.food = 200;
}

struct Position {
  const char* what;
  std::function<void(WorldState&)> shape;
  ProvinceId attacked;  // the attack the planner must take; 0: none at all
};

// Each position reshapes the opening turn. The order must be open, and it counts as an attack only
// if it marches on a province lord 2 does not own.
TEST(PlannerTest, TakesTheWinningAttackAndLeavesTheLosingOne) {
  const Position positions[] = {
      {"an empty neutral neighbour", [](WorldState&) {}, 13},
      {"a strong army beside a province of one soldier",
       [](WorldState& w) {
         Fortify(w.province(10), 2);
         Fortify(w.province(13), 1);
         w.province(9).soldiers = 1;
       },
       9},
      {"every neighbour a fortress",
       [](WorldState& w) {
         for (ProvinceId n : {9, 13, 8}) Fortify(w.province(n), 1);
       },
       0},
      {"a small army against a fortress, the rest of the realm far away",
       [](WorldState& w) {
         w.province(10).soldiers = 30;
         w.province(10).food = 200;
         Fortify(w.province(9), 1);
         Fortify(w.province(8), 1);
         Fortify(w.province(13), 3);
       },
       0},
  };
  for (const Position& position : positions) {
    // Labels each failure with the position it came from.
    SCOPED_TRACE(position.what);
    WorldState w = OpeningTurnOfLiuBei();
    position.shape(w);
    planning::Planner planner({false, false, true, false});
    const TurnOrder order = planner.PlanTurn(w);
    EXPECT_TRUE(OrderIsOpen(w, order));
    const bool attacks =
        order.kind == TurnOrder::Kind::March && w.province(order.target).owner != 2;
    if (position.attacked == 0) {
      EXPECT_FALSE(attacks) << "marched on " << order.target;
    } else {
      EXPECT_TRUE(attacks);
      EXPECT_EQ(order.target, position.attacked);
    }
  }
}

// The expected defender starts as the lord in slot 2 and is replaced only by an occupied officer
// in slots 20 to 29 who is older than 19 and has strictly more war, so a tie keeps the lower slot.
TEST(PlannerTest, DefendsWithTheStrongestFreshPerson) {
  WorldState w = OpeningTurnOfLiuBei();
  w.targetProvince = 10;
  planning::Planner planner({false, false, true, false});
  PersonId strongest = 2;
  for (PersonId id = 20; id <= 29; ++id)
    if (w.person(id).birthYear != 0 && w.year - w.person(id).birthYear > 19 &&
        w.person(id).war > w.person(strongest).war)
      strongest = id;
  EXPECT_EQ(planner.PlanDefence(w), strongest);
  w.person(strongest).hasActed = 1;  // at half strength now
  // Once that person has acted, the planner must pick someone else.
  EXPECT_NE(planner.PlanDefence(w), strongest);
}

}  // namespace
}  // namespace tarnel::testing
