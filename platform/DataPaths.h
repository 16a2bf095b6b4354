#pragma once
// Where the files that come with the game (pages, pictures) lie. Each copy
// of the program knows it from the build, nothing is searched for:
//  - the copy built in the build folder keeps them beside the program;
//  - the installed copy keeps them in the data folder chosen when it was
//    built (by default <prefix>/share/games/tarnel), reached from the
//    program's own folder so the prefix can be chosen at install time.

#include <QString>

namespace tarnel {

enum class GameCopy { Built, Installed };

// Which copy this program is. The installed program says so once at
// start-up; every other program (the build copy, tests, tools) is Built.
void SetGameCopy(GameCopy copy);
GameCopy ThisGameCopy();

// What the installed program adds to its own folder to reach its data
// folder, "../share/games/tarnel" unless the build chose another layout.
QString InstalledDataFromProgram();

// The data folder of a copy whose program lies in programFolder.
QString DataFolder(GameCopy copy, const QString& programFolder);
// The data folder of this program.
QString DataFolder();

// A file or folder of this program's data folder, given relative to it;
// whether it exists is for the caller to find out.
QString DataFile(const QString& relative);

}  // namespace tarnel
