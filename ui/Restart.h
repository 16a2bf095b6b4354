#pragma once
// Starting the program again, as a zoom change needs (Qt reads its scale
// factor once, at start-up) and a change of language (every window's texts
// are set as it is made): the running game is written to its saved
// game, a new copy is started with the same command line plus what it is
// to do, and this copy ends. The new copy resumes the saved game without
// asking, at the same turn; a demo starts again as a new demo.

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

#include "platform/Settings.h"
#include "ui/Edition.h"

namespace tarnel {
class Game;
class SaveStore;
class BackgroundSaveStore;
struct SavedGame;
}  // namespace tarnel

namespace tarnel::ui {

// The hidden options of a restarted copy.
inline const QString kRestartedOption = QStringLiteral("--restarted");  // resume without asking
inline const QString kDemoOption = QStringLiteral("--demo");  // a new demo, no selection
// Every restarted copy waits for the copy it replaces to let go of the data
// folder's lock, instead of giving way to it as a second start would.
inline const QString kHandoverOption = QStringLiteral("--handover");

// What the new copy is to do.
enum class RestartWith { Nothing, SavedGame, NewDemo };

// The new copy's arguments: the old ones (without the program) less the
// zoom, the pace and the hidden options, then the zoom and the pace chosen
// now, the option of `with` and the lock's hand-over. A new `language`
// replaces a --lang of the old command line (which would otherwise bring
// the new copy back in the old edition); without one, the old stays.
QStringList RestartArguments(const QStringList& old, Zoom zoom, Pace pace, RestartWith with,
                             std::optional<Language> language = std::nullopt);

// Starts a program with arguments, without waiting; false when it did not
// start. The game uses QProcess::startDetached; tests record instead.
using StartCopyFn = std::function<bool(const QString& program, const QStringList& arguments)>;
bool StartDetachedCopy(const QString& program, const QStringList& arguments);

// What a restart needs of the running program; `game` is null before a
// game has begun (the splash, the lord selection).
struct RestartContext {
  Game* game = nullptr;
  BackgroundSaveStore* keeper = nullptr;  // finished before the file is written
  SaveStore* savedGame = nullptr;  // the file itself, written at once
  QString program;
  QStringList arguments;  // without the program
  // Written in place of the game's own start of turn: an abandoned game
  // replayed to where it stopped, for the new copy to go on with.
  const SavedGame* savedInstead = nullptr;
  StartCopyFn startCopy = StartDetachedCopy;
};

struct RestartResult {
  bool started = false;
  QString failure;  // why not, for the player
};

// Writes the game, starts the new copy (in `language` when given); the
// caller ends this one when it started. Nothing is started when the game
// could not be written.
RestartResult StartNewCopy(const RestartContext& context, Zoom zoom, Pace pace,
                           std::optional<Language> language = std::nullopt);

}  // namespace tarnel::ui
