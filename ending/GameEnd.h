#pragma once
#include "world/GameContext.h"

namespace tarnel {

// The victory sequence of the lord who holds all 14 provinces; ends the program.
[[noreturn]] void CelebrateUnification(GameContext& game, LordId lord);
// The player's lord holds no province; ends the program.
[[noreturn]] void GameOver(GameContext& game);

}  // namespace tarnel
