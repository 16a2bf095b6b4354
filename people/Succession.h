#pragma once
// Who takes a dead lord's place: his eldest child among his officers or,
// failing one, the officer with the best abilities.

#include "world/WorldState.h"

namespace tarnel {

// The oldest officer of the lord whose parent is the lord (by name); the
// lowest slot among children born in the same year. 0 when there is none.
PersonId FindEldestChild(const WorldState& world, LordId lord);

// The officer picked by the running comparison of war + politics, where a
// candidate sharing the lord's surname character gets 7 more on his own side
// only. 0 when every officer slot is empty.
PersonId FindBestOfficer(const WorldState& world, LordId lord);

}  // namespace tarnel
