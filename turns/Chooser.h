#pragma once
// Who may act for a lord, and the two ways of picking one of them.

#include <string>
#include <vector>

#include "world/GameContext.h"

namespace tarnel {

// The lord (slot L, always), then his officers aged 20 or more in slot
// order. For lord 0 the officer range is slots 0..9.
std::vector<PersonId> ListCandidates(const WorldState& world, LordId lord);
// One draw; every candidate has the same chance.
PersonId PickRandomCandidate(GameContext& game, LordId lord);
// The chooser window; 0 when the player cancelled.
PersonId ChoosePerson(GameContext& game, LordId lord, const Phrase& prompt, bool cancellable);
// The two-line caption under a portrait: the name padded or cut to three
// characters, then 政 and 武 with the values.
Phrase ChooserCaption(const Person& person);

}  // namespace tarnel
