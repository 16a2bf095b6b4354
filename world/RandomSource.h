#pragma once
// Where every random draw of the game comes from. Tests script the values;
// the game uses a generator seeded from the clock.

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

namespace tarnel {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // One uniform draw in [0, 1).
  virtual double Next() = 0;

  // Everything the source needs to draw on exactly as it would have: one
  // line of text, starting with a word for its kind. Empty for a source
  // that cannot be saved (a test's scripted draws).
  virtual std::string SavedState() const { return {}; }
  // Puts back a state written by SavedState of the same kind. On "" the
  // source is back where it was saved; otherwise the reason it cannot be,
  // and nothing has changed.
  virtual std::string RestoreState(std::string_view state) {
    (void)state;
    return "this game's draws cannot be restored";
  }
  // Where a game's record says its draws begin: SavedState() unless the
  // source can say it in fewer words.
  virtual std::string StartingPoint() const { return SavedState(); }
};

class SeededRandom final : public RandomSource {
 public:
  explicit SeededRandom(std::uint64_t seed) : engine_(seed), seed_(seed) {}
  static std::uint64_t SeedFromClock();
  double Next() override {
    // 53 random bits make every double in [0, 1) on the 2^-53 grid equally likely.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
  }
  // "seeded" and the engine's whole state: 312 words and its position.
  std::string SavedState() const override;
  // Takes a SavedState(), or "seed N": the generator as seeded with N.
  std::string RestoreState(std::string_view state) override;
  // "seed N" while nothing has been drawn since the source was seeded.
  std::string StartingPoint() const override;

 private:
  std::mt19937_64 engine_;
  std::uint64_t seed_;
  bool restored_ = false;
};

}  // namespace tarnel
