#pragma once
// One game record read from fuzzer bytes. Whatever the bytes, the reader
// answers without crashing, naming a line and a reason when it refuses; a
// record it accepts writes back to text that reads as the same record, and
// is played again for a few years: played through, or refused with a line
// and a reason, never a crash. Aborts with a report on stderr otherwise.

#include <cstddef>
#include <cstdint>

namespace tarnel::fuzz {

void ReadRecordFuzzInput(const std::uint8_t* data, std::size_t size);

}  // namespace tarnel::fuzz
