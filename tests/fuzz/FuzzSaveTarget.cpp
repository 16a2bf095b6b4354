// libFuzzer's entry point for the saved-game reader.

#include "FuzzSave.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tarnel::fuzz::ReadSaveFuzzInput(data, size);
  return 0;
}
