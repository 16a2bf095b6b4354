#pragma once
// The one way the game puts a file on disk: written whole to a new
// temporary file beside the target, synced and checked, then renamed over
// it. A save that fails for any reason leaves the older file of that name
// untouched. Only a regular file, or nothing yet, is replaced: a symbolic
// link (even a dangling one), a folder, a FIFO or a device in its place is
// refused with the reason, looked at but never opened, so nothing follows a
// link and nothing blocks. The exports and the saved game both go through here.

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>

#include "platform/FileChecks.h"

namespace tarnel {

// Writes `bytes` to `path`. Returns nothing on success, otherwise why it
// failed (ForThePlayer: one short sentence that fits a line of the message
// window).
std::optional<FileFailure> SaveFileSafely(const QString& path, const QByteArray& bytes);

// Why a save to `path` would fail before a byte is written (no folder, a
// folder that cannot be written, something in the way), or nothing: a
// program with work to do first checks where its results will go.
std::optional<FileFailure> RefuseSavingTo(const QString& path);
// The same for any new file in `folder`.
std::optional<FileFailure> RefuseSavingInto(const QString& folder);

}  // namespace tarnel
