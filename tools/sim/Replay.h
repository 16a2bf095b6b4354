#pragma once
// tarnel-sim --replay: a record, or a saved game with its record, played
// again headless. A saved game is played from its first turn to the turn
// it was saved at and must arrive at exactly the saved state.

#include <optional>
#include <ostream>
#include <string>

#include "DrawFile.h"

namespace tarnel::sim {

// Exit codes of a replay.
enum ReplayExit {
  kReplayArrived = 0,  // played to its end (a saved game: to exactly its state)
  kReplayDiffers = 1,  // a saved game's state differs (named on stderr), or an invariant broke
  kReplayRefused = 2,  // the file cannot be read or a decision cannot be made (line, reason)
};

struct ReplaySettings {
  std::string path;
  bool trace = false;  // T/M/C lines, one R line per decision, the final state
  bool check = false;  // the invariants after every turn and new year
  const ListedRandom* draws = nullptr;  // for a record whose draws came from a draw file
};

int ReplayFile(const ReplaySettings& settings, std::ostream& out, std::ostream& err);

// The first line at which two saved games differ, as "line N: saved '...',
// replayed '...'"; empty when they are the same text.
std::string FirstDifference(const std::string& saved, const std::string& replayed);

}  // namespace tarnel::sim
