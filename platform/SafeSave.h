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

namespace tarnel {

// Writes `bytes` to `path`. Returns nothing on success, otherwise why it
// failed, in one short Japanese sentence that fits a line of the message
// window.
std::optional<std::string> SaveFileSafely(const QString& path, const QByteArray& bytes);

}  // namespace tarnel
