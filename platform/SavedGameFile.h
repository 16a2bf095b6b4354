#pragma once
// The saved game on disk: one UTF-8 text file in the player's data folder
// (QStandardPaths::AppDataLocation, ~/.local/share/tarnel on Linux),
// written through the one safe save, read and checked whole, set aside as
// "….bad" when it cannot be played, and removed when the game is over.

#include <QString>

#include "save/SavedGame.h"
#include "world/SaveStore.h"

namespace tarnel {

inline constexpr const char* kSavedGameFileName = "tarnel-save.txt";

// The checks of the game's own files: chronicle lines and names that code
// page 932 can hold, and the draws of the game's own generator.
SaveChecks GameSaveChecks();

class SavedGameFile final : public SaveStore {
 public:
  // The file in the player's data folder.
  static QString DefaultPath();

  explicit SavedGameFile(QString path) : path_(std::move(path)) {}
  const QString& path() const { return path_; }
  bool exists() const;

  // The whole file read and checked; line 0 for a file that cannot be read
  // at all (permissions, size).
  SaveReadResult Read(const SaveChecks& checks) const;
  // Moves the file aside to "<name>.bad" (or "<name>.bad.2" ... when that is
  // taken), never deleting anything. The new path, or empty when it failed.
  QString SetAside() const;

  // The folder is made when missing; the older save stays on any failure.
  WriteResult Write(const std::string& text) override;
  void Remove() override;

 private:
  QString path_;
};

}  // namespace tarnel
