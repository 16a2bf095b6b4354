#pragma once
// Small rules that several subsystems share: colours, ages, abilities,
// province names and the season character.

#include <string>

#include "world/Scenario.h"
#include "world/WorldState.h"

namespace tarnel {

inline constexpr const char* kSeasonsText = "秋冬春夏";
inline constexpr const char* kLordColorCodes = "15091012";

// Int of the game's formulas: rounds toward negative infinity.
int IntOf(double value);

// The classic 16-colour palette, by colour number 0..15.
Rgb PaletteColor(int number);
Rgb LordColor(LordId lord);

int Age(const WorldState& world, PersonId person);
// ability − Int(hasActed × ability × 0.5): half strength, rounded up, after acting.
int EffectiveAbility(const Person& person, int ability);

// The province's name without the full-width space of a one-character
// name (ProvinceName, world/Scenario.h, keeps it).
std::string TrimmedProvinceName(ProvinceId province);
// The tooltip of a province's icon showing `soldiers`: the name, "：", then
// the soldiers in plain decimal (none for WorldState::kNoneShown). The
// Japanese windows show it as it is; the rules never read it back.
std::string ProvinceTooltip(ProvinceId province, int soldiers);
// The tooltip rule of RefreshMapLabels on the world: the province's icon
// shows its soldiers from now on. False when it showed them already.
bool UpdateShownSoldiers(WorldState& world, ProvinceId province);

std::string SeasonChar(int season);
// The lord of a slot: its first decimal digit (1..3 for lords and officers).
LordId LordOfSlot(PersonId slot);
int CountProvincesOf(const WorldState& world, LordId lord);

}  // namespace tarnel
