#pragma once
#include "world/Game.h"

namespace tarnel {

// Ends the round when all 14 have moved, draws the next province and hands
// the turn to the player (buttons) or to the computer (Timer1).
void StartNextTurn(Game& game);

}  // namespace tarnel
