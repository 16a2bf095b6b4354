#pragma once
#include "world/GameContext.h"

namespace tarnel {

// Sends half of soldiers, food, gold and armament of currentProvince to
// targetProvince, as far as the receiver can hold them.
void TransferTroops(GameContext& game);
// Hands targetProvince, whose defenders were wiped out, to currentLord.
void ConquerProvince(GameContext& game);

}  // namespace tarnel
