#pragma once
#include "world/GameContext.h"

namespace tarnel {

// One turn of a province that is not the player's (the tick of Timer1).
void RunComputerTurn(GameContext& game);
// Picks the neighbour to march on and transfers troops or fights.
void ChooseMarchTarget(GameContext& game);
// The decision value 0..14 after every override (exposed for tests); makes
// the draws of steps 3, 5 and 7 of the computer's turn.
int DecideComputerAction(GameContext& game);

}  // namespace tarnel
