#pragma once
#include "world/Game.h"

namespace tarnel {

// What the turn of the year does to one lord or officer slot: a newcomer's
// chance in an empty slot, or a death with its succession.
void RunLifeEvent(Game& game, PersonId slot);

}  // namespace tarnel
