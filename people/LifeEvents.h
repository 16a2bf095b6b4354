#pragma once
#include "world/GameContext.h"

namespace tarnel {

// What the turn of the year does to one lord (1..3) or officer (10..39)
// slot: a newcomer's chance in an empty slot, or a death with what follows
// it. Does not return when the player's lord dies without a successor.
void RunLifeEvent(GameContext& game, PersonId slot);

}  // namespace tarnel
