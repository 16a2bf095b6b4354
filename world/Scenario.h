#pragma once
// The opening scenario of spring 210: the roster and the map, with the
// names the game knows its provinces and lords by.

#include <array>
#include <string>

#include "world/WorldState.h"

namespace tarnel {

// A province of the opening map: its name, its first owner and its
// neighbours (slots 1, 2, 3; 0 is no neighbour).
struct ScenarioProvince {
  // Two characters: a one-character name keeps a full-width space ("魏　").
  const char* name;
  LordId owner;
  std::array<ProvinceId, 3> neighbors;
};
// Index 1..14; entry 0 is no province (no name, no neighbours).
extern const std::array<ScenarioProvince, kProvinces + 1> kScenarioProvinces;

// The province's name as the game keeps it (above); "" for no province.
std::string ProvinceName(ProvinceId province);
// The name of lord 1..3 in the opening roster ("曹操", "劉備", "孫権"); the
// lord selection offers these. "" for any other number.
std::string OpeningLordName(LordId lord);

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
