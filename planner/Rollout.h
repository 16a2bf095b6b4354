#pragma once
// A world played forward in the planner's head: a copy of the game's world
// in which the computer plays every province by the fixed rule, with the
// planner's own draws, nothing shown, nothing written and nothing kept but
// the world itself.

#include <cstdint>

#include "world/GameContext.h"

namespace tarnel::planning {

// Blank pictures of the face kit's sizes: a newcomer's face is composed as
// in the game, and nobody sees it (futures played ahead, headless games).
GameAssets BlankFaceKit();

// The planner's own draws: a small fast generator (SplitMix64), seeded
// from the position it thinks about, never from the game's draws.
class PlanRandom final : public RandomSource {
 public:
  explicit PlanRandom(std::uint64_t seed = 0) : state_(seed) {}
  void Seed(std::uint64_t seed) { state_ = seed; }
  double Next() override { return static_cast<double>(NextWord() >> 11) * 0x1.0p-53; }
  std::uint64_t NextWord() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

 private:
  std::uint64_t state_;
};

// A number that stands for the position: everything a lord can see of the
// world (provinces, persons, calendar, whose turn), never the game's draws.
std::uint64_t PositionHash(const WorldState& world);

// The rules on a copy of the world, played by the computer on every side.
class Rollout final : public GameContext {
 public:
  Rollout();
  ~Rollout();
  // The world to start from: the game's, as the computer would play it
  // (no player, no chronicle or history kept).
  static WorldState StartingFrom(const WorldState& world);
  // Starts again from `start`, the draws from `seed`.
  void Reset(const WorldState& start, std::uint64_t seed);
  PlanRandom& draws() { return draws_; }
  // Carries out `order` on the current turn, ends it and plays `turns` more
  // by the fixed rule, or until the game is won.
  void Play(const TurnOrder& order, int turns);

 private:
  PlanRandom draws_;
};

}  // namespace tarnel::planning
