/*
 * Shared rules that read WorldState and the scenario tables. Only UpdateShownSoldiers writes
 * anything: it updates WorldState::shownSoldiers.
 */
#include "world/WorldRules.h"

#include <cmath>
#include <string_view>

#include "world/Text.h"

namespace tarnel {

int IntOf(double value) {
  // Floor without the library call: truncate, then step down for negative
  // fractions. Exact for every value in int's range.
  const int truncated = static_cast<int>(value);
  // -2.5 truncates to -2, and -2.5 < -2 steps it down to -3. 2.5 stays 2.
  return truncated - (value < truncated ? 1 : 0);
}

Rgb PaletteColor(int number) {
  static constexpr Rgb kPalette[16] = {
      Rgb(0, 0, 0),       Rgb(0, 0, 128),   Rgb(0, 128, 0),   Rgb(0, 128, 128),
      Rgb(128, 0, 0),     Rgb(128, 0, 128), Rgb(128, 128, 0), Rgb(192, 192, 192),
      Rgb(128, 128, 128), Rgb(0, 0, 255),   Rgb(0, 255, 0),   Rgb(0, 255, 255),
      Rgb(255, 0, 0),     Rgb(255, 0, 255), Rgb(255, 255, 0), Rgb(255, 255, 255)};
  // Any number outside 0..15 gives black, entry 0.
  if (number < 0 || number > 15) return kPalette[0];
  return kPalette[number];
}

Rgb LordColor(LordId lord) {
  const std::string codes = kLordColorCodes;
  // Lord 2 reads the characters at 4..5, "10", and gets palette colour 10. The demo player 9 runs
  // past the end and gets black.
  const std::size_t at = static_cast<std::size_t>(lord) * 2;  // characters L×2+1, L×2+2
  if (lord < 0 || at + 2 > codes.size()) return PaletteColor(0);
  return PaletteColor(std::stoi(codes.substr(at, 2)));
}

int Age(const WorldState& world, PersonId person) {
  return world.year - world.person(person).birthYear;
}

int EffectiveAbility(const Person& person, int ability) {
  // With hasActed 1 and ability 7, Int(3.5) is 3, so the result is 4. With hasActed 0 the ability
  // is unchanged.
  return ability - IntOf(person.hasActed * ability * 0.5);
}

std::string TrimmedProvinceName(ProvinceId province) {
  return text::WithoutFullWidthSpaces(ProvinceName(province));
}

std::string ProvinceTooltip(ProvinceId province, int soldiers) {
  std::string tooltip = ProvinceName(province) + "：";
  if (soldiers != WorldState::kNoneShown) tooltip += std::to_string(soldiers);
  return tooltip;
}

bool UpdateShownSoldiers(WorldState& world, ProvinceId province) {
  // at() throws std::out_of_range for a province outside 0..14.
  int& shown = world.shownSoldiers.at(static_cast<std::size_t>(province));
  const int soldiers = world.province(province).soldiers;
  if (shown == soldiers) return false;
  shown = soldiers;
  return true;
}

// Season 1 is the first character. CharAt gives "" past the end.
std::string SeasonChar(int season) { return text::CharAt(kSeasonsText, season); }

// Slot 23 belongs to lord 2. Slots 0..9 are their own lord.
LordId LordOfSlot(PersonId slot) { return slot < 10 ? slot : slot / 10; }

int CountProvincesOf(const WorldState& world, LordId lord) {
  int n = 0;
  for (ProvinceId p = 1; p <= kProvinces; ++p)
    if (world.province(p).owner == lord) ++n;
  return n;
}

}  // namespace tarnel
