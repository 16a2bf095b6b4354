#pragma once
// Start-up with a saved game on disk, after the splash: "前回の続きから遊び
// ますか？" with which game it is; はい puts the game back where it stood,
// いいえ leaves the file for the new game's first save to replace. A file
// that cannot be played is named with the reason and moved aside; a save of
// a newer version is left alone unless the player lets a new game replace it.

#include <QString>

#include "game/Game.h"
#include "platform/SavedGameFile.h"

class QWidget;

namespace tarnel::ui {

class LordSelection;

// How a run begins: as usual; after a restart, with the saved game the
// old copy wrote, without asking; or after a demo's restart, with a new demo.
enum class Beginning { Usual, ResumeWithoutAsking, NewDemo };

// Start-up after the splash: the saved game in `file` when there is one and
// the player wants it, otherwise the lord selection and a new game. From
// its first turn on the game keeps itself through `keeper` (the same file,
// written on a thread of its own in the game). False when the player chose
// to quit in the selection.
// When the player answers いいえ, the saved game's record is kept on
// `shelf` as an abandoned game (中断), which may be played on from there.
bool BeginGame(Game& game, LordSelection& selection, const SavedGameFile& file, SaveStore& keeper,
               const SaveChecks& checks, Beginning beginning = Beginning::Usual,
               ReplayShelf* shelf = nullptr);

// A new game kept nowhere: the saved game is not this copy's to keep. A
// demo's restart begins a new demo; otherwise the lord selection. False
// when the player chose to quit.
bool BeginUnkeptGame(Game& game, LordSelection& selection, Beginning beginning = Beginning::Usual);

enum class SavedGameOffer { Resumed, NewGame, Quit };

// Resumed when the saved game was put back; NewGame when a new game is to
// start (no file, いいえ, a file that could not be played, or a save of a
// newer version the player lets the new game replace); Quit when the
// player keeps that newer save and ends. `ask` false: a restarted copy
// resumes without the question.
// When the player answers いいえ, the saved game's record is kept on
// `shelf` as an abandoned game (中断), which may be played on from there.
SavedGameOffer OfferSavedGame(Game& game, const SavedGameFile& file, const SaveChecks& checks,
                              bool ask = true, ReplayShelf* shelf = nullptr);

// Keeps an abandoned game's record among the replays; a failure is told,
// and false then. A record without a beginning is nothing to keep: true.
// `running`: the game of this copy (続きから遊ぶ), not the last run's.
bool KeepAbandonedGame(const SavedGame& saved, ReplayShelf& shelf, bool running = false);

// A save written by a newer Tarnel is left as it is; true when the player
// lets the new game's saves replace it.
bool AskToReplaceNewerSave(const QString& path, QWidget* parent = nullptr);

// The question, in a system box like the game's others; true for はい.
bool AskToResume(const QString& whichGame, QWidget* parent = nullptr);

// What the player is told about a file that cannot be played.
QString UnreadableSaveText(const QString& path, int line, const QString& reason,
                           const QString& movedTo);

}  // namespace tarnel::ui
