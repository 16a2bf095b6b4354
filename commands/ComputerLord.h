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

// Whether a lord may give this order on the turn of world.currentProvince,
// by the rules the player's orders keep: a command paid for in gold only
// with gold left; a march only on a neighbour, an attack only with soldiers
// and food for them; the person one of the lord's candidates.
bool OrderIsOpen(const WorldState& world, const TurnOrder& order);
// Carries out a planner's order on the current province (an order that is
// not open does nothing); the turn is not ended.
void CarryOutOrder(GameContext& game, const TurnOrder& order);

}  // namespace tarnel
