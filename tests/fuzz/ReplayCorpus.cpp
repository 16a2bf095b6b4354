// Plays every file of a fuzz corpus folder through the fuzz body, without
// libFuzzer: a broken invariant aborts, as under the fuzzer.
// Usage: tarnel_fuzz_replay FOLDER

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

#include "FuzzGame.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: tarnel_fuzz_replay FOLDER\n";
    return 2;
  }
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(argv[1]))
    if (entry.is_regular_file()) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  if (files.empty()) {
    std::cerr << "tarnel_fuzz_replay: no inputs in " << argv[1] << '\n';
    return 1;
  }
  for (const auto& file : files) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    tarnel::fuzz::PlayFuzzInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  }
  std::cout << "inputs replayed: " << files.size() << '\n';
  return 0;
}
