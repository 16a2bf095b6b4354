#pragma once
// What the player is told about the saved game and the data folder, in one
// place: the windows' texts in Japanese (the English edition translates
// them here with the rest).

#include <QString>

#include <string>

#include "save/Record.h"
#include "save/SavedGame.h"

namespace tarnel::ui {

// The longest reason a notice shows; a longer one is cut, so that a damaged
// file can never make a window taller than the screen.
inline constexpr qsizetype kLongestShownReason = 160;
QString BoundedReason(const QString& reason);

// Where in a file a problem was found, before the problem is said:
// "12 行目：", or nothing for 0 (the file as a whole).
QString AtLine(int line);
// Why a saved game could not be played, in the player's words.
QString SaveProblemText(const SaveProblem& problem);
// Why a record could not be read or played, in the player's words; the
// English edition adds `detail`, the rules' own English, after it. With no
// problem named, `detail` is already in the player's words (a file's error).
QString RecordProblemText(RecordProblem problem, const std::string& detail);

// A save written by a newer Tarnel, left as it is.
QString NewerSaveQuestion(const QString& path);
// The data folder's place holds something else: no save can be kept.
QString FolderInTheWayText(const QString& folder, const QString& whatIsThere);
// The lock of the data folder could not be made.
QString NoLockText(const QString& folder, const QString& reason);
// A second start that found no running copy to bring to the front.
QString AlreadyOpenText();
// A save that failed, during play or as the window closed.
QString SaveFailedText(const QString& reason);
QString SaveFailedPathText(const QString& path);
// The save made as the window closed failed; the game ends all the same.
QString LastSaveFailedText(const QString& reason, const QString& path);

}  // namespace tarnel::ui
