#pragma once
// What stands at a path, found without opening it, and files read only when
// they are regular files: a pipe or a device in place of a file the game
// reads or writes never blocks it.

#include <QByteArray>
#include <QString>

#include <string>

namespace tarnel {

enum class FileKind { Missing, Regular, Folder, SymbolicLink, Pipe, Device, Socket, Unknown };

// With followLinks a symbolic link counts as what it points to (a dangling
// one as Missing); without, as a link. `error` gets errno when the path
// cannot be looked at (then the kind is Unknown).
FileKind KindAt(const QString& path, bool followLinks, int* error = nullptr);

// The kind of a stat() mode.
FileKind KindOfMode(unsigned mode);

// The player's texts below are in the edition's language: the Japanese as
// written, or its translation when the English edition installed one.

// The kind's name for the player: フォルダー, シンボリックリンク, FIFO ...
std::string KindName(FileKind kind);

// Why a call of the system failed, in one short sentence that fits
// a line of the message window.
std::string SystemReason(int error);

// Why a file could not be read or written, as data: said in the player's
// words for the windows (ForThePlayer) and in plain English for the simulator.
struct FileFailure {
  enum class Kind {
    System,  // a call of the system failed: `error`
    NoName,  // the path names no file
    InTheWay,  // something not a regular file stands at the name: `what`
    WriteProtected,  // the file of that name is read-only
    Missing,
    NotRegular,  // `what`
    TooLarge,  // more than `limit` bytes
    CannotLook,  // `error`
    CannotOpen,  // `error`
    CannotRead,  // `error`
  };
  Kind kind = Kind::System;
  int error = 0;
  FileKind what = FileKind::Unknown;
  qint64 limit = 0;
};
std::string ForThePlayer(const FileFailure& failure);
std::string InEnglish(const FileFailure& failure);

struct FileBytes {
  QByteArray bytes;
  std::string error;  // empty when read whole; else the failure, for the player
  FileFailure failure;  // the same as data
};

// Reads a regular file whole, when it is no longer than maxBytes. With
// followLinks a link counts as what it points to; without, a link is
// refused as one and never followed. Anything else is refused with the
// reason, without blocking and without reading on.
FileBytes ReadRegularFile(const QString& path, qint64 maxBytes, bool followLinks = true);

}  // namespace tarnel
