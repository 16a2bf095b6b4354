#pragma once
#include "world/GameContext.h"

namespace tarnel {

// Ends the round when all 14 have moved, draws the next province and hands
// the turn to the player (buttons) or to the computer (Timer1).
void StartNextTurn(GameContext& game);

}  // namespace tarnel
