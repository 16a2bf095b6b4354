#pragma once
// Small rules that several subsystems share: colours, ages, abilities,
// province names and the season character.

#include <string>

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

// The first two characters of the province's tooltip; one-character names
// keep their full-width space.
std::string ProvinceName(const WorldState& world, ProvinceId province);
// The name without that full-width space.
std::string TrimmedProvinceName(const WorldState& world, ProvinceId province);
// The tooltip rule of RefreshMapLabels: first three characters, then soldiers.
std::string TooltipWithSoldiers(const WorldState& world, ProvinceId province);
// The same rule on the world's own tooltip, in place; false when the text
// already was so.
bool RewriteTooltipSoldiers(WorldState& world, ProvinceId province);

std::string SeasonChar(int season);
// The lord of a slot: its first decimal digit (1..3 for lords and officers).
LordId LordOfSlot(PersonId slot);
int CountProvincesOf(const WorldState& world, LordId lord);

}  // namespace tarnel
