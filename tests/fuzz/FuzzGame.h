#pragma once
// One game played from fuzzer bytes: the lord chosen, then the player's
// presses, keys and timer ticks, his answers in the chooser and the export
// question, and every random draw. Aborts with a report on stderr when an
// invariant breaks.

#include <cstddef>
#include <cstdint>

namespace tarnel::fuzz {

// Inputs play at most this many events, so that each one ends quickly; the
// last kTailActions of them come after the input is used up.
constexpr int kMaxActions = 5000;
constexpr int kTailActions = 70;

void PlayFuzzInput(const std::uint8_t* data, std::size_t size);

}  // namespace tarnel::fuzz
