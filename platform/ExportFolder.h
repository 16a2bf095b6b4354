#pragma once
// Where the roster and chronicle files go. The copy run from its build
// folder keeps them beside the program, as players of the old game
// expect; an installed copy cannot write there, so they go to the player's
// documents folder and the player is told once where to find them.

#include <QString>

#include "platform/DataPaths.h"

namespace tarnel {

struct ExportFolder {
  QString path;
  bool elsewhere = false;  // not the program's folder: say where the files went
  // Why no file may go there, in one short sentence for the player; empty when it may.
  QString refusal;
};

// The folder for this program and this player.
ExportFolder ChooseExportFolder();

// The same choice for a given copy, program folder and documents folder (an
// empty one means the home folder). The build copy keeps the files beside
// the program when it can; the installed copy's folder is shared by every
// program there and is no place for a player's files, even when root could
// write it. The documents folder is created when missing; if that fails it
// is still returned, and the write names it in its error. The root of the
// file system is never a documents folder, and no folder is created right
// under it (an empty HOME leads there): that is refused.
ExportFolder ChooseExportFolder(GameCopy copy, const QString& programFolder,
                                const QString& documentsFolder);

// Whether a new file can really be created in the folder (permissions,
// read-only mounts and ACLs all count).
bool CanCreateFilesIn(const QString& folder);

// What the player is told the first time the files go elsewhere.
QString ExportFolderNotice(const QString& folder);

}  // namespace tarnel
