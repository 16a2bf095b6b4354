// Plays every file of a fuzz corpus folder through the fuzz body, without
// libFuzzer: a broken invariant aborts, as under the fuzzer. With --save the
// files are saved games for the reader's body, with --record game records.
// Usage: tarnel_fuzz_replay [--save|--record] FOLDER

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "FuzzGame.h"
#include "FuzzRecord.h"
#include "FuzzSave.h"

int main(int argc, char** argv) {
  const std::string body = argc == 3 ? argv[1] : "";
  if (argc != 2 && body != "--save" && body != "--record") {
    std::cerr << "usage: tarnel_fuzz_replay [--save|--record] FOLDER\n";
    return 2;
  }
  const char* folder = argv[argc - 1];
  auto play = body == "--save"     ? tarnel::fuzz::ReadSaveFuzzInput
              : body == "--record" ? tarnel::fuzz::ReadRecordFuzzInput
                                   : tarnel::fuzz::PlayFuzzInput;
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
