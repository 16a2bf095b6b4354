// libFuzzer's entry point for the game record's reader and its replay.

#include "FuzzRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tarnel::fuzz::ReadRecordFuzzInput(data, size);
  return 0;
}
