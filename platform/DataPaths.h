#pragma once
// Finds the files that come with the game (pages, pictures) wherever it was
// put: beside the program in a build or unpacked folder, or under
// share/tarnel when installed into a prefix.

#include <QString>
#include <QStringList>

namespace tarnel {

// The folders searched, best first: the program's own folder, then
// ../share/tarnel beside its bin folder, then the XDG data folders' tarnel/.
QStringList DataFolders(const QString& programFolder);
QStringList DataFolders();

// The full path of a file or folder given relative to a data folder, from
// the first folder that has it; empty when none has it.
QString FindDataFile(const QString& relative, const QStringList& folders);
QString FindDataFile(const QString& relative);

}  // namespace tarnel
