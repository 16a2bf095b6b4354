#pragma once
// The saved game on disk: one UTF-8 text file in the player's data folder
// (XDG_DATA_HOME/tarnel, ~/.local/share/tarnel by default),
// written through the one safe save, read and checked whole, set aside as
// "….bad" when it cannot be played, and removed when the game is over.

#include <QString>

#include <optional>

#include "platform/FileChecks.h"
#include "save/SavedGame.h"
#include "world/SaveStore.h"

namespace tarnel {

inline constexpr const char* kSavedGameFileName = "tarnel-save.txt";

// The checks of the game's own files: chronicle lines and names that code
// page 932 can hold, and the draws of the game's own generator.
SaveChecks GameSaveChecks();

// The first line of a saved game names a version newer than this game reads.
bool FromNewerVersion(const QByteArray& firstBytes);

class SavedGameFile final : public SaveStore {
 public:
  // The game's folder in the player's data folder (empty without a home).
  static QString DefaultFolder();
  // The file in that folder.
  static QString DefaultPath();

  explicit SavedGameFile(QString path) : path_(std::move(path)) {}
  const QString& path() const { return path_; }
  QString folder() const;
  // Anything at the path, a link or a pipe too.
  bool exists() const;
  // What stands where the folder should be when it is not a folder (a
  // file, say): no save can be kept there. Missing counts as fine, since the
  // first save makes it.
  std::optional<FileKind> FolderInTheWay() const;

  // The whole file read and checked; line 0 for a file that cannot be read
  // at all (permissions, size, not a regular file). The game's own file is
  // read as the writer sees it: a link is refused, never followed, since no
  // save would ever replace it; the simulator follows links.
  SaveReadResult Read(const SaveChecks& checks, bool followLinks = false) const;
  // The file was written by a newer version of the game.
  bool IsFromNewerVersion() const;
  // Moves the file aside to "<name>.bad" (or "<name>.bad.2" ... when that is
  // taken), never deleting anything; a link is moved as the link. The new
  // path, or empty when it failed.
  QString SetAside() const;
  // Removes the hidden temporary files that saves cut short (a crash, a
  // kill) left beside the file. Only for the copy that holds the lock. How
  // many were removed.
  int RemoveLeftovers() const;

  // The folder is made when missing; the older save stays on any failure.
  WriteResult Write(const std::string& text) override;
  void Remove() override;

 private:
  QString path_;
};

}  // namespace tarnel
