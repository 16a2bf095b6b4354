#pragma once
// Where the records of finished and abandoned games are kept as replays:
// the game's data folder in the game, nowhere in the simulator and tests.

#include <string>

#include "save/Record.h"
#include "world/Platform.h"

namespace tarnel {

// What a kept replay is named after: the player's lord and the years the
// game ran, from the year it began to the year it stopped.
struct ReplayLabel {
  std::string lordName;
  int firstYear = 0;
  int lastYear = 0;
};

class ReplayShelf {
 public:
  virtual ~ReplayShelf() = default;
  // Keeps the record as a new replay named after its label and how the
  // game ended; only the newest replays are kept.
  virtual WriteResult Keep(const GameRecord& record, const ReplayLabel& label) = 0;
};

}  // namespace tarnel
