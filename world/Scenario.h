#pragma once
// The opening scenario of spring 210: the roster and the map.

#include <array>
#include <string>

#include "world/WorldState.h"

namespace tarnel {

// The initial tooltip text of each province icon, index 1..14 ("魏　：" ...).
extern const std::array<std::string, kProvinces + 1> kInitialTooltips;

// name, birthYear, politics, war and parentName of slots 1..39.
void LoadRoster(WorldState& world);
// Whether the slot holds somebody in the opening roster (all but 0, 4, 19).
bool InOpeningRoster(PersonId slot);
// The person still is the one the opening roster put in this slot (a
// reserve not yet born keeps the birth year of the roster).
bool IsOpeningRosterPerson(PersonId slot, const std::string& name, int birthYear);
// owner, neighbours and starting values of provinces 1..14.
void LoadOpeningMap(WorldState& world);

}  // namespace tarnel
