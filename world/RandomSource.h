#pragma once
// Where every random draw of the game comes from. Tests script the values;
// the game uses a generator seeded from the clock.

#include <cstdint>
#include <random>

namespace tarnel {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // One uniform draw in [0, 1).
  virtual double Next() = 0;
};

class SeededRandom final : public RandomSource {
 public:
  explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
  static std::uint64_t SeedFromClock();
  double Next() override {
    // 53 random bits make every double in [0, 1) on the 2^-53 grid equally likely.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
  }

 private:
  std::mt19937_64 engine_;
};

}  // namespace tarnel
