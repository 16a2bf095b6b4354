#pragma once
// Draws read from a file, one decimal number in [0, 1) per line, so that a
// game can be replayed exactly.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "world/RandomSource.h"

namespace tarnel::sim {

constexpr int kOpeningYear = 210;

struct DrawsExhausted : std::runtime_error {
  DrawsExhausted() : std::runtime_error("draws exhausted") {}
};

struct InvariantBroken : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Reads and checks the whole file first. Throws std::runtime_error naming
// the file and line of the first bad value, of a line longer than 64 bytes
// (not read on), or of a read error; the message shows at most 40 bytes of
// the line, anything but printable ASCII escaped.
std::vector<double> ReadDrawFile(const std::string& path);

class ListedRandom final : public RandomSource {
 public:
  explicit ListedRandom(std::vector<double> values);
  double Next() override {
    if (next_ == values_.size()) throw DrawsExhausted();
    return values_[next_++];
  }
  // "draws", the position in the file, and the file's length and checksum,
  // so that a save is resumed only with the draw file it was made with.
  std::string SavedState() const override;
  std::string RestoreState(std::string_view state) override;

 private:
  std::vector<double> values_;
  std::size_t next_ = 0;
  std::uint64_t checksum_ = 0;
};

}  // namespace tarnel::sim
