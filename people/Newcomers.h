#pragma once
// New persons in empty lord and officer slots: children of the lord,
// children of his officers, and strangers.

#include <string>

#include "world/GameContext.h"

namespace tarnel {

// May give up and leave the slot exactly as it was; otherwise writes a
// newcomer with a name no slot shows yet, abilities and a composed face.
// Only the birth of the lord's own child goes into the chronicle.
void SpawnPerson(GameContext& game, PersonId slot);

// A surname followed by a given name that no slot 1..39 shows, empty ones
// included; draws again until one is free.
std::string DrawUniqueName(GameContext& game, const std::string& surname);

// One ability: 3..9, drawn again once when it comes out above 6.
int DrawAbility(GameContext& game);

}  // namespace tarnel
