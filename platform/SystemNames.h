#pragma once
// File names as the system spells them. A name on Linux is any bytes; Qt
// reads them as UTF-8 and turns bytes that are not UTF-8 into U+FFFD, so a
// home folder or a file named in a legacy encoding would become another
// name on the way back to the disk. These two functions make the round trip
// exact: each byte that is not part of valid UTF-8 is kept as the lone
// surrogate U+DC80 + (byte - 0x80) and becomes that byte again. Every path
// the game hands to a call of the system goes through NameForSystem.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace tarnel {

QString NameFromSystem(const QByteArray& bytes);
QByteArray NameForSystem(const QString& name);

// The name as the player reads it: kept bytes shown as U+FFFD.
QString ShownName(const QString& name);

// The home folder from HOME (empty when HOME is unset or empty).
QString HomeFolder();

// The player's data folder as the XDG rules say: XDG_DATA_HOME when it is
// an absolute path, otherwise (unset, empty or relative) ~/.local/share.
// Empty when there is no home to start from.
QString UserDataHome();

// The player's configuration folder: XDG_CONFIG_HOME when it is an
// absolute path, otherwise ~/.config. Empty when there is no home.
QString UserConfigHome();

// The player's cache folder: XDG_CACHE_HOME when it is an absolute path,
// otherwise ~/.cache. Empty when there is no home.
QString UserCacheHome();

// The player's documents folder: XDG_DOCUMENTS_DIR of user-dirs.dirs in
// the XDG configuration folder (XDG_CONFIG_HOME when absolute, otherwise
// ~/.config), when it is given as "$HOME/…" or as an absolute path;
// otherwise ~/Documents. Empty when there is no home.
QString UserDocumentsFolder();

// A path made absolute against the current folder, and its two parts, by
// their characters alone: Qt's own file names would lose bytes that are not
// UTF-8 on the way.
QString AbsoluteName(const QString& path);
QString FolderOf(const QString& path);  // of the absolute name; "/" for the root
QString FileNameOf(const QString& path);  // empty when the path ends in "/"

// Makes the folder and those above it that are missing (as mkdir -p); 0 on
// success, otherwise the errno of the step that failed.
int MakeFolders(const QString& folder);

// The names of the regular files in a folder (a link counts by what it
// points to), sorted; none when the folder cannot be read.
QStringList FileNamesIn(const QString& folder);
// When the file was last written; invalid when it cannot be looked at.
QDateTime ModifiedAt(const QString& path);
// Removes a file (a link itself, never what it points to).
bool RemoveFile(const QString& path);
// Starts a program on its own, not as a child to wait for, with its
// arguments spelt as the system spells names; false when it cannot start.
bool StartDetachedProgram(const QString& program, const QStringList& arguments);

}  // namespace tarnel
