#pragma once
// The game's command line: --help and --version are answered, and anything
// the game does not know is refused, before Qt looks for a display.

#include <QStringList>

#include <optional>

#include "platform/Settings.h"

namespace tarnel::app {

// What the command line asks of this run.
struct CommandLine {
  std::optional<Zoom> scale;  // --scale: this run's zoom, over the settings
  std::optional<Pace> pace;  // --pace: this run's pace, over the settings
  // Hidden: a copy started by a restart resumes the saved game without asking.
  bool restarted = false;
  // Hidden: a demo's restart begins a new demo, without the lord selection.
  bool demo = false;
  // Hidden: every restarted copy; it waits for the old copy's lock instead
  // of giving way to it.
  bool handover = false;
  // --lang: the edition to play, "ja" or "en" (remembered by the game).
  QString language;
  // --replay: the recorded game to play again in the windows (empty: none).
  QString replay;
  // Hidden: where the game that started this replay has its main window
  // (its frame and client area in device pixels), for the replay to open
  // beside it.
  QString beside;
  QStringList arguments;  // as given, without the program, for a restart
};

// The program's exit code when the command line was all there was to do
// (help, version, or a mistake); nothing when the game should start, and
// then `options` holds what was asked.
std::optional<int> AnswerCommandLine(int argc, char** argv, CommandLine& options);

}  // namespace tarnel::app
