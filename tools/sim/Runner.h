#pragma once
// Plays the seeded demo games of a run on several threads. Each game has a
// world of its own (its game, view, generator and checker) and the rules
// keep no state outside it, so game i comes out the same on any thread;
// the games are handed back in game order on the calling thread, and
// whatever adds them up sees exactly what one thread would give it.

#include <array>
#include <cstdint>
#include <functional>

#include "Simulator.h"

namespace tarnel::sim {

struct RunPlan {
  std::uint64_t firstSeed = 0;  // game i uses firstSeed + i
  long long games = 1;
  int jobs = 1;  // threads playing games
  // For every game. Traces and exports are not for here: their output would
  // interleave; they play on one thread through PlayDemoGame.
  int maxYears = 500;
  bool check = false;  // invariants after every turn and new year
  bool recordHoldings = false;  // provinces held at each new year
  std::array<bool, 4> planners{};  // the lords who plan
};

// Called on the calling thread for game i (from 0) in order; false stops
// the run there (games already begun on other threads are thrown away).
using GameDone = std::function<bool(long long index, const GameOutcome& outcome)>;

// Plays the plan's games; returns how many were handed to `done`.
long long PlaySeededGames(const RunPlan& plan, const GameDone& done);

}  // namespace tarnel::sim
