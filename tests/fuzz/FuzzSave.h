#pragma once
// One saved game read from fuzzer bytes. Whatever the bytes, the reader
// answers without crashing; a file it accepts writes back to a text that
// reads as the same game, and plays on for some rounds with every invariant
// checked. Aborts with a report on stderr when any of that fails.

#include <cstddef>
#include <cstdint>

namespace tarnel::fuzz {

void ReadSaveFuzzInput(const std::uint8_t* data, std::size_t size);

}  // namespace tarnel::fuzz
