#pragma once
// Start-up with a saved game on disk, after the splash: "前回の続きから遊び
// ますか？" with which game it is; はい puts the game back where it stood,
// いいえ leaves the file for the new game's first save to replace. A file
// that cannot be played is named with the reason and moved aside.

#include <QString>

#include "platform/SavedGameFile.h"
#include "game/Game.h"

class QWidget;

namespace tarnel::ui {

class Form2;

// Start-up after the splash: the saved game in `file` when there is one and
// the player wants it, otherwise the lord selection and a new game. From
// its first turn on the game keeps itself through `keeper` (the same file,
// written on a thread of its own in the game). False when the player chose
// to quit in the selection.
// When the player answers いいえ, the saved game's record is kept on
// `shelf` as an abandoned game (中断), which may be played on from there.
bool BeginGame(Game& game, Form2& selection, const SavedGameFile& file, SaveStore& keeper,
               const SaveChecks& checks, ReplayShelf* shelf = nullptr);

// True when the saved game was resumed; false when a new game is to start
// (no file, いいえ, or a file that could not be played).
bool OfferSavedGame(Game& game, const SavedGameFile& file, const SaveChecks& checks,
                    ReplayShelf* shelf = nullptr);

// Keeps an abandoned game's record among the replays; a failure is told.
void KeepAbandonedGame(const SavedGame& saved, ReplayShelf& shelf);

// The question, in a system box like the game's others; true for はい.
bool AskToResume(const QString& whichGame, QWidget* parent = nullptr);

// What the player is told about a file that cannot be played.
QString UnreadableSaveText(const QString& path, int line, const QString& reason,
                           const QString& movedTo);

}  // namespace tarnel::ui
