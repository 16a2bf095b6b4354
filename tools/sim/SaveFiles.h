#pragma once
// The simulator's saved games: written safely at the start of a turn with
// --save-after, read and checked whole with --resume.

#include <optional>
#include <string>

#include "DrawFile.h"
#include "save/SavedGame.h"

namespace tarnel::sim {

// Writes the save to `path`; "" on success, otherwise why not.
std::string StoreSave(const std::string& path, const SavedGame& saved);

struct LoadedSave {
  std::optional<SavedGame> game;
  std::string error;  // "FILE line N: reason" when there is no game
};

// The checks of a save whose draws must fit the draw file when `listed` is
// given, else the seeded generator.
SaveChecks SaveChecksFor(const ListedRandom* listed);

// Reads and checks the save. Its draws must fit the source the game will
// be played with: the draw file when `listed` is given, else the seeded
// generator.
LoadedSave LoadSave(const std::string& path, const ListedRandom* listed);

}  // namespace tarnel::sim
