#pragma once
// The one way the game puts a file on disk: written whole to a temporary
// file beside the target, flushed and checked, then renamed over it. A save
// that fails for any reason leaves the older file of that name untouched.
// The exports and the saved game both go through here.

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>

namespace tarnel {

// Writes `bytes` to `path`. Returns nothing on success, otherwise why it
// failed, in one short Japanese sentence for the message window.
std::optional<std::string> SaveFileSafely(const QString& path, const QByteArray& bytes);

}  // namespace tarnel
