#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "Runner.h"
#include "Tally.h"

namespace tarnel::testing {
namespace {

struct Played {
  std::vector<long long> order;
  std::vector<sim::GameOutcome> outcomes;
  std::string summary;
};

Played Play(int jobs, long long games, long long stopAfter = -1) {
  sim::RunPlan plan;
  plan.firstSeed = 11;
  plan.games = games;
  plan.jobs = jobs;
  plan.maxYears = 40;  // some games unfinished too
  plan.recordHoldings = true;
  Played p;
  sim::RunTally tally;
  const long long handed = sim::PlaySeededGames(plan, [&](long long i, const sim::GameOutcome& g) {
    p.order.push_back(i);
    p.outcomes.push_back(g);
    tally.Add(g);
    return i + 1 != stopAfter;
  });
  EXPECT_EQ(handed, static_cast<long long>(p.order.size()));
  std::ostringstream out;
  tally.PrintSummary(out, 0);
  p.summary = out.str();
  return p;
}

std::string Describe(const sim::GameOutcome& g) {
  std::string s = std::to_string(int(g.end)) + " " + std::to_string(g.winner) + " " +
                  std::to_string(g.year) + " " + std::to_string(g.turns) + " |";
  for (const auto& held : g.holdingsAtNewYear)
    for (int h : held) s += " " + std::to_string(h);
  return s;
}

// Game i is seed 11 + i on any thread, and everything arrives in game
// order: one, two and three threads give the same games and summary.
TEST(RunnerTest, ThreadsGiveTheSameGamesInGameOrder) {
  const Played one = Play(1, 24);
  ASSERT_EQ(one.order.size(), 24u);
  for (int jobs : {2, 3}) {
    const Played many = Play(jobs, 24);
    EXPECT_EQ(many.summary, one.summary) << jobs << " threads";
    ASSERT_EQ(many.order, one.order) << jobs << " threads";
    for (std::size_t i = 0; i < one.outcomes.size(); ++i)
      EXPECT_EQ(Describe(many.outcomes[i]), Describe(one.outcomes[i])) << "game " << i;
  }
  EXPECT_NE(one.summary.find("games played: 24\n"), std::string::npos);
}

// The caller stops the run at a game: nothing after it is handed over.
TEST(RunnerTest, StopsWhereTheCallerSays) {
  for (int jobs : {1, 2}) {
    const Played p = Play(jobs, 50, 7);
    EXPECT_EQ(p.order, (std::vector<long long>{0, 1, 2, 3, 4, 5, 6})) << jobs << " threads";
  }
}

}  // namespace
}  // namespace tarnel::testing
