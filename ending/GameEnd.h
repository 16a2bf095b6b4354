#pragma once
#include "world/Game.h"

namespace tarnel {

// The victory sequence of the lord who holds all 14 provinces; ends the program.
[[noreturn]] void CelebrateUnification(Game& game, LordId lord);
// The player's lord holds no province; ends the program.
[[noreturn]] void GameOver(Game& game);

}  // namespace tarnel
