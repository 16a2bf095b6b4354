// How long a planning lord thinks: every decision of a planning 劉備 in the
// first games of seeds 1.. (his turns' orders and his defences), timed one
// by one in processor time on one core. The figures that matter are the
// median and the 99th percentile of a decision, kept as counters: within
// 10 ms and 50 ms.
//
// Measured on the shared two-core machine (13 December 2026): 1,778
// decisions, median 0.27 ms, 99th percentile 0.69 ms, longest 2.4 ms.
// Strength, tarnel-sim --planner over seeds 1..300 (the slow tests
// tarnel-sim_planner_strength_* play seeds 1..1000): a planning 劉備 won
// 151 of 300 (the fixed rule alone: 11), a planning 孫権 178 of 300 (6).
// Three planners against each other left 45 of seeds 1..50 unfinished at
// the 500-year limit: none of them attacks where the futures say it loses.

#include <benchmark/benchmark.h>

#include <time.h>
#include <algorithm>
#include <vector>

#include "Simulator.h"
#include "game/Game.h"
#include "planner/Planner.h"
#include "support/FakePlatform.h"
#include "world/QuietView.h"

namespace {

using namespace tarnel;

constexpr planning::Planners kLiuBei{false, false, true, false};

struct Asked {
  WorldState world;
  bool defence = false;
};

// The planner's decisions, the world of each one kept to be asked again.
class Keeper final : public LordPlanner {
 public:
  explicit Keeper(std::vector<Asked>& asked) : planner_(kLiuBei), asked_(asked) {}
  bool Plans(LordId lord) const override { return planner_.Plans(lord); }
  TurnOrder PlanTurn(const WorldState& w) override {
    asked_.push_back({w, false});
    return planner_.PlanTurn(w);
  }
  PersonId PlanDefence(const WorldState& w) override {
    asked_.push_back({w, true});
    return planner_.PlanDefence(w);
  }

 private:
  planning::Planner planner_;
  std::vector<Asked>& asked_;
};

const std::vector<Asked>& Decisions() {
  static const std::vector<Asked> asked = [] {
    std::vector<Asked> all;
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
      QuietView view;
      SeededRandom random(seed);
      testing::FakePlatform platform;
      Game game(view, random, platform, sim::BlankAssets());
      Keeper keeper(all);
      game.SetPlanner(&keeper);
      game.SetYearLimit(240);
      game.Start(8);
      while (!game.ended() && game.computerTimerArmed()) game.ComputerTick();
    }
    return all;
  }();
  return asked;
}

// The processor time of this thread: a decision's cost on one core, not
// the time other programs on a shared machine took meanwhile.
double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

double At(std::vector<double> sorted, double q) {
  if (sorted.empty()) return 0;
  std::sort(sorted.begin(), sorted.end());
  const auto rank = static_cast<std::size_t>(std::max(1.0, q * double(sorted.size())) + 0.999999);
  return sorted[std::min(sorted.size(), rank) - 1];
}

void BM_PlannerDecision(benchmark::State& state) {
  const std::vector<Asked>& asked = Decisions();
  planning::Planner planner(kLiuBei);
  std::vector<double> millis;
  std::size_t next = 0;
  for (auto _ : state) {
    const Asked& a = asked[next++ % asked.size()];
    const double began = ThreadSeconds();
    if (a.defence)
      benchmark::DoNotOptimize(planner.PlanDefence(a.world));
    else
      benchmark::DoNotOptimize(planner.PlanTurn(a.world));
    const double took = ThreadSeconds() - began;
    state.SetIterationTime(took);
    millis.push_back(took * 1000);
  }
  state.counters["decisions"] = double(asked.size());
  state.counters["median_ms"] = At(millis, 0.5);
  state.counters["p99_ms"] = At(millis, 0.99);
  state.counters["longest_ms"] = At(millis, 1.0);
}
// Every decision of the three games once, at least.
BENCHMARK(BM_PlannerDecision)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(static_cast<benchmark::IterationCount>(3000));

}  // namespace
