#pragma once
// Where a game keeps itself between sessions: one saved game, replaced
// whole at each save and removed when the game is over. The game's files
// live in the player's data folder; the simulator and tests keep none.

#include <string>

#include "world/Platform.h"

namespace tarnel {

class SaveStore {
 public:
  virtual ~SaveStore() = default;
  // Replaces the saved game with `text`; a failure leaves the older one.
  virtual WriteResult Write(const std::string& text) = 0;
  // The game is over: there is nothing left to go on with.
  virtual void Remove() = 0;
};

}  // namespace tarnel
