#pragma once
// The two text files the player can save next to the program: the
// chronicle (Ctrl+P) and the roster of the three factions (Ctrl+D).

#include <string>
#include <vector>

#include "world/GameContext.h"

namespace tarnel {

// "D" or "P", then yymmdd, then hhnn, then ".txt".
std::string ExportFileName(char letter, const LocalDateTime& when);
// The 33 lines of the roster: each lord, then his ten officer slots.
std::vector<std::string> RosterLines(const WorldState& world,
                                     const Wording& wording = TheJapaneseWording());

void ExportRoster(GameContext& game);
void ExportChronicle(GameContext& game);
// The question at the end of a won game.
void OfferExports(GameContext& game);

}  // namespace tarnel
