// libFuzzer's entry point.

#include "FuzzGame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // libFuzzer expects 0; failures surface as aborts inside the call.
  tarnel::fuzz::PlayFuzzInput(data, size);
  return 0;
}
