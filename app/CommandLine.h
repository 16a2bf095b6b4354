#pragma once
// The game's command line: --help and --version are answered, and anything
// the game does not know is refused, before Qt looks for a display.

#include <optional>

namespace tarnel::app {

struct CommandLineOptions {
  // The program's exit code when the command line was all there was to do
  // (help, version, or a mistake); nothing when the game should start.
  std::optional<int> exitCode;
  // Hidden: this copy replaces one that restarted the program (a zoom or
  // language change); it waits for the old copy's lock instead of giving way.
  bool restarted = false;
};

CommandLineOptions AnswerCommandLine(int argc, char** argv);

}  // namespace tarnel::app
