// Plays every file of a fuzz corpus folder through the fuzz body, without
// libFuzzer: a broken invariant aborts, as under the fuzzer. With --save the
// files are saved games for the reader's body.
// Usage: tarnel_fuzz_replay [--save] FOLDER

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "FuzzGame.h"
#include "FuzzSave.h"

int main(int argc, char** argv) {
  const bool saves = argc == 3 && std::string(argv[1]) == "--save";
  if (argc != 2 && !saves) {
    std::cerr << "usage: tarnel_fuzz_replay [--save] FOLDER\n";
    return 2;
  }
  const char* folder = argv[argc - 1];
  auto play = saves ? tarnel::fuzz::ReadSaveFuzzInput : tarnel::fuzz::PlayFuzzInput;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.is_regular_file()) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  if (files.empty()) {
    std::cerr << "tarnel_fuzz_replay: no inputs in " << folder << '\n';
    return 1;
  }
  for (const auto& file : files) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
    play(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  }
  std::cout << "inputs replayed: " << files.size() << '\n';
  return 0;
}
