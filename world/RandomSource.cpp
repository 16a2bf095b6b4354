#include "world/RandomSource.h"

#include <chrono>

namespace tarnel {

std::uint64_t SeededRandom::SeedFromClock() {
  return static_cast<std::uint64_t>(
      std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace tarnel
