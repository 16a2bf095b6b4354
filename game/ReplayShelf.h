#pragma once
// Where the records of finished and abandoned games are kept as replays:
// the game's data folder in the game, nowhere in the simulator and tests.

#include <string>

#include "save/Record.h"
#include "world/Platform.h"

namespace tarnel {

class ReplayShelf {
 public:
  virtual ~ReplayShelf() = default;
  // Keeps the record as a new replay named after the lord the player chose
  // and how the game ended; only the newest replays are kept.
  virtual WriteResult Keep(const GameRecord& record, const std::string& lordName) = 0;
};

}  // namespace tarnel
