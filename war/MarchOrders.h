#pragma once
#include <string>

#include "world/GameContext.h"

namespace tarnel {

// A mouse button going down on province icon Command2(icon), icon 0..13.
void PressProvinceIcon(GameContext& game, int icon, MouseButton button);
// The four-line report of a province shown on a right press.
Phrase ProvinceReport(const WorldState& world, ProvinceId province);

}  // namespace tarnel
