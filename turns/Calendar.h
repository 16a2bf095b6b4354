#pragma once
#include "world/GameContext.h"

namespace tarnel {

// The game's clock: after the 14th turn of a round, clears the flags,
// advances the season, pays the autumn upkeep and turns the year in spring.
void CloseRound(GameContext& game);

// The autumn harvest and taxes of one province.
void PayUpkeep(Province& province);

}  // namespace tarnel
