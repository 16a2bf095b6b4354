#pragma once
// The game's command line: --help and --version are answered, and anything
// the game does not know is refused, before Qt looks for a display.

#include <QString>

#include <optional>

namespace tarnel::app {

// The program's exit code when the command line was all there was to do
// (help, version, or a mistake); nothing when the game should start.
// `replayFile` is set to the record --replay names (empty without it).
std::optional<int> AnswerCommandLine(int argc, char** argv, QString* replayFile = nullptr);

}  // namespace tarnel::app
