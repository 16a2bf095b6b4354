/*
 * Tests sim::InvariantChecker. Each test starts a demo game, breaks one part of the world, and
 * expects the checker's report after a turn began or at a new year. Whole demo games are then run
 * through sim::PlayDemoGame with the checker hooked in, and a made-up failing check shows how the
 * first broken report stops a game and is worded.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Check.h"
#include "Simulator.h"
#include "support/FakePlatform.h"
#include "support/GameFixture.h"
#include "world/History.h"

namespace tarnel::testing {
namespace {

class CheckTest : public GameFixture {
 protected:
  // Kept across calls within a test: it remembers which provinces began turns and which chronicle
  // lines it has already looked at. Tests that loop replace it with a fresh one.
  sim::InvariantChecker checker;

  // A demo game whose first turn has just begun in province p.
  void StartDemoAt(ProvinceId p) { StartAs(kDemoPlayer, DrawFor(p)); }
  // Records every season from spring 210 up to the start of `date`, each
  // as the map stands now.
  void RecordSeasonsUpTo(SeasonDate date) {
    // From the first season, one record per season, each counted from the current map. For {211,
    // 3} this gives four records: 210 seasons 3, 4, 1 and 2.
    for (SeasonDate d{kFirstYear, kFirstSeason}; d != date; d = SeasonAfter(d)) {
      SeasonRecord record = CountForces(world());
      record.year = d.year;
      record.season = d.season;
      world().history.push_back(record);
    }
  }
};

TEST_F(CheckTest, TheOpeningTurnHolds) {
  StartDemoAt(5);
  ASSERT_EQ(world().currentProvince, 5);
  EXPECT_EQ(checker.AfterTurnBegun(*game), "");
}

TEST_F(CheckTest, EachBrokenStateIsNamedAfterATurnBegan) {
  const struct {
    const char* expected;
    std::function<void(WorldState&)> breakIt;
  } cases[] = {
      {"province 2: farmland 101 outside 0..100",
       [](WorldState& w) { w.province(2).farmland = 101; }},
      {"province 2: town -1 outside 0..100", [](WorldState& w) { w.province(2).town = -1; }},
      {"province 14: soldiers 101 outside 0..100",
       [](WorldState& w) { w.province(14).soldiers = 101; }},
      {"province 1: training 101 outside", [](WorldState& w) { w.province(1).training = 101; }},
      {"province 1: armament -3 outside", [](WorldState& w) { w.province(1).armament = -3; }},
      {"province 3: food 201 outside 0..200", [](WorldState& w) { w.province(3).food = 201; }},
      {"province 3: gold -1 outside 0..200", [](WorldState& w) { w.province(3).gold = -1; }},
      {"province 4: owner 4 outside 0..3", [](WorldState& w) { w.province(4).owner = 4; }},
      {"province 6: hasMoved 2 outside 0..1", [](WorldState& w) { w.province(6).hasMoved = 2; }},
      {"province 0 (no province): soldiers 5, not 0",
       [](WorldState& w) { w.province(0).soldiers = 5; }},
      {"belongs to lord 2, whose slot is empty", [](WorldState& w) { w.person(2).birthYear = 0; }},
      {"slots 10 and 12 both hold 曹丕",
       [](WorldState& w) { w.person(12).name = w.person(10).name; }},
      {"chronicle line 2 does not fit code page 932: 한",
       [](WorldState& w) { w.chronicle.push_back(Literal("한")); }},
      {"province 9 has hasMoved 1 but no turn this round",
       [](WorldState& w) { w.province(9).hasMoved = 1; }},
      {"province 5 had its turn this round but hasMoved is 0",
       [](WorldState& w) { w.province(5).hasMoved = 0; }},
      {"the turn of province 5 went to lord 9, its owner is",
       [](WorldState& w) { w.currentLord = kDemoPlayer; }},
      {"province 3: its tooltip shows 101 soldiers, outside 0..100",
       [](WorldState& w) { w.shownSoldiers[3] = 101; }},
      {"province 4: its tooltip shows no soldiers",
       [](WorldState& w) { w.shownSoldiers[4] = WorldState::kNoneShown; }},
  };
  // Each case restarts the game and the checker, breaks one thing, and expects its message
  // somewhere in a report that stays on one line.
  for (const auto& c : cases) {
    Reset();
    checker = sim::InvariantChecker();
    StartDemoAt(5);
    // The duplicate-name case copies slot 10's name into slot 12, so slot 10 must hold that name.
    ASSERT_EQ(world().person(10).name, "曹丕");
    c.breakIt(world());
    const std::string report = checker.AfterTurnBegun(*game);
    EXPECT_NE(report.find(c.expected), std::string::npos) << c.expected << "\ngot: " << report;
    EXPECT_EQ(report.find('\n'), std::string::npos) << report;
  }
}

// Calling again without a new turn counts province 5 as beginning a second turn.
TEST_F(CheckTest, AProvinceThatBeginsTwiceInOneRoundIsNamed) {
  StartDemoAt(5);
  ASSERT_EQ(checker.AfterTurnBegun(*game), "");
  EXPECT_EQ(checker.AfterTurnBegun(*game), "province 5 began a second turn in one round");
}

// The year moves on while province 5 keeps the hasMoved flag from the old round.
TEST_F(CheckTest, ANewYearWithFlagsLeftFromTheOldRoundIsNamed) {
  StartDemoAt(5);
  ASSERT_EQ(checker.AfterTurnBegun(*game), "");
  world().year += 1;
  world().season = 3;
  EXPECT_EQ(checker.AtNewYear(*game), "province 5 still has hasMoved 1 at the new year");
}

TEST_F(CheckTest, AChronicleLineIsCheckedOnceAtTheCallAfterItCame) {
  StartDemoAt(5);
  world().chronicle.push_back(Literal("한"));
  EXPECT_NE(checker.AfterTurnBegun(*game), "");
  // The round closes and the year turns with the bad line already looked at.
  world().province(5).hasMoved = 0;
  world().season = 3;
  world().year += 1;
  world().chronicle.push_back(Literal("*** 211 ***"));
  RecordSeasonsUpTo({211, 3});
  EXPECT_EQ(checker.AtNewYear(*game), "");
}

TEST_F(CheckTest, AHistoryThatMissesASeasonOrMiscountsIsNamed) {
  const struct {
    const char* expected;
    std::function<void(WorldState&)> breakIt;
  } cases[] = {
      {"the history holds 3 seasons, 4 have closed", [](WorldState& w) { w.history.pop_back(); }},
      {"history record 2 (210 season 1) should be of 210 season 4",
       [](WorldState& w) { w.history[1].season = 1; }},
      {"history record 3 (210 season 1): 15 provinces, not 14",
       [](WorldState& w) { w.history[2].provinces[0] += 1; }},
      {"history record 4 (210 season 2): lord 2 holds 1 provinces with 101 soldiers",
       [](WorldState& w) { w.history[3].soldiers[2] = 101; }},
  };
  for (const auto& c : cases) {
    Reset();
    checker = sim::InvariantChecker();
    StartDemoAt(5);
    // One round has closed since the start, so four seasons, 210 seasons 3, 4, 1 and 2, must be
    // recorded. Each case spoils one of them.
    world().province(5).hasMoved = 0;  // the round of winter 210 has closed
    world().year = 211;
    RecordSeasonsUpTo({211, 3});
    c.breakIt(world());
    EXPECT_EQ(checker.AtNewYear(*game), c.expected);
  }
}

// Whole demo games, every turn and every year checked, from several seeds:
// the rules keep everything the checker asks for.
TEST(CheckedGameTest, DemoGamesKeepEveryInvariant) {
  // Five seeds, with both hooks checked on every call. Each game must end on its own rather than
  // still be running.
  for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
    SeededRandom random(seed);
    FakePlatform platform;
    sim::InvariantChecker checker;
    sim::GameSettings settings;
    settings.afterTurn = [&](const Game& g) { return checker.AfterTurnBegun(g); };
    settings.atNewYear = [&](const Game& g) { return checker.AtNewYear(g); };
    const sim::GameOutcome outcome = sim::PlayDemoGame(random, platform, settings);
    EXPECT_EQ(outcome.invariantBroken, "") << "seed " << seed;
    EXPECT_NE(outcome.end, GameEnd::Running) << "seed " << seed;
  }
}

}  // namespace
}  // namespace tarnel::testing

namespace tarnel::testing {
namespace {

// The report path of `tarnel-sim --check`: a check that fails at the 30th
// turn stops the game there, and the report says where and when.
TEST(CheckedGameTest, TheFirstBrokenCheckStopsTheGameAndIsReported) {
  SeededRandom random(11);
  FakePlatform platform;
  sim::GameSettings settings;
  long long turns = 0, years = 0;
  // Counts turns and fails only at the 30th.
  settings.afterTurn = [&](const Game&) { return std::string(++turns == 30 ? "made up" : ""); };
  // The opening counts as the first new year, so "never" can only come at the second, which the
  // first game never reaches.
  settings.atNewYear = [&](const Game&) { return std::string(++years == 2 ? "never" : ""); };
  const sim::GameOutcome outcome = sim::PlayDemoGame(random, platform, settings);
  EXPECT_EQ(outcome.invariantBroken, "made up");
  EXPECT_EQ(outcome.turns, 30);
  EXPECT_EQ(turns, 30) << "no turn begins after the report";
  // 14 turns a round from spring 210: turn 30 is the second of the third round.
  EXPECT_EQ(outcome.year, 210);
  // Turns 1–14 are 210 season 3 and turns 15–28 are season 4, so turn 30 falls in season 1.
  EXPECT_EQ(outcome.season, 1);
  EXPECT_EQ(sim::InvariantReport("seed 11", 4, outcome),
            "tarnel-sim: invariant broken: seed 11 (game 4), year 210 season 1, turn 30: made up");

  // The same seed replays the same game. The turn check now always passes and the year count
  // restarts, so the second new year, spring 211 season 3, stops it.
  SeededRandom again(11);
  turns = 0;
  settings.afterTurn = [&](const Game&) { return std::string(); };
  years = 0;
  const sim::GameOutcome atYear = sim::PlayDemoGame(again, platform, settings);
  EXPECT_EQ(atYear.invariantBroken, "never");
  EXPECT_EQ(atYear.year, 211) << "the opening year line is the first new year";
  EXPECT_EQ(atYear.season, 3);
}

}  // namespace
}  // namespace tarnel::testing
