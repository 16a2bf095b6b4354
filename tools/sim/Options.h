#pragma once
// The simulator's command line: what a run is asked to do. The options are
// rows of one table in Options.cpp; a new option is a field here and a row
// there, and main.cpp reads the field.

#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "CommandLine.h"

namespace tarnel::sim {

// The largest --max-years: a game stopped there still counts its years far
// inside int.
constexpr int kMostYears = 1'000'000;

struct Options {
  std::optional<std::uint64_t> seed;  // none: from the clock
  long long games = 1;
  int maxYears = 500;
  std::string drawsFile;
  bool trace = false;
  std::string exportDir;
  bool check = false;
  long long saveAfter = 0;  // 0: play on; else save at the start of this turn and stop
  std::string saveFile;
  std::string resumeFile;  // play this saved game on instead of new ones
  std::optional<int> jobs;  // none: one per core
  std::string reportFile;
  // The balance report's language: "ja", or "en" (traces and summaries stay Japanese).
  std::string language = "ja";
  std::string replayFile;  // play this record, or saved game's record, again
  // The lords (1..3) who plan; the run then plays its seeds with them and
  // again without, side by side. None: every lord keeps the fixed rule.
  std::array<bool, 4> planners{};
  bool anyPlanner() const { return planners[1] || planners[2] || planners[3]; }
};

// The most threads --jobs takes.
constexpr int kMostJobs = 256;

struct ParsedOptions {
  cli::Outcome outcome = cli::Outcome::Run;
  std::string error;  // what was wrong, when Bad
  Options options;
};

// `arguments` starts with the program's name.
ParsedOptions ParseOptions(const QStringList& arguments);

// The usage: printed on stdout for --help, on stderr after a bad argument.
std::string Usage();

}  // namespace tarnel::sim
