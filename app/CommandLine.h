#pragma once
// The game's command line: --help and --version are answered, and anything
// the game does not know is refused, before Qt looks for a display.

#include <QString>

#include <optional>

namespace tarnel::app {

// The program's exit code when the command line was all there was to do
// (help, version, or a mistake); nothing when the game should start. The
// edition asked for with --lang (ja or en), if any, goes to `language`.
std::optional<int> AnswerCommandLine(int argc, char** argv, QString* language = nullptr);

}  // namespace tarnel::app
