#pragma once
// The two things that happen to a person slot when people die or move.
// Neither touches the name of the slot left behind: an emptied slot keeps
// its last occupant's name until somebody new is written into it.

#include "world/WorldState.h"

namespace tarnel {

// Empties the slot: birth year, abilities, the acted flag and the parent's
// name go; the name and the portrait stay (callers decide about the face).
void ClearSlot(Person& person);

// The blank face of slot 0, for a slot whose face is to be cleared.
void GiveBlankFace(Person& person);

// Slot `to` takes over everything of slot `from`, face included; `from` is
// then emptied and given the blank face of slot 0.
void MovePerson(WorldState& world, PersonId from, PersonId to);

}  // namespace tarnel
