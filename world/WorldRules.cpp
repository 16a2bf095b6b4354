#include "world/WorldRules.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "world/Text.h"

namespace tarnel {

int IntOf(double value) {
  // Floor without the library call: truncate, then step down for negative
  // fractions. Exact for every value in int's range.
  const int truncated = static_cast<int>(value);
  return truncated - (value < truncated ? 1 : 0);
}

Rgb PaletteColor(int number) {
  static constexpr Rgb kPalette[16] = {
      Rgb(0, 0, 0),       Rgb(0, 0, 128),   Rgb(0, 128, 0),   Rgb(0, 128, 128),
      Rgb(128, 0, 0),     Rgb(128, 0, 128), Rgb(128, 128, 0), Rgb(192, 192, 192),
      Rgb(128, 128, 128), Rgb(0, 0, 255),   Rgb(0, 255, 0),   Rgb(0, 255, 255),
      Rgb(255, 0, 0),     Rgb(255, 0, 255), Rgb(255, 255, 0), Rgb(255, 255, 255)};
  if (number < 0 || number > 15) return kPalette[0];
  return kPalette[number];
}

Rgb LordColor(LordId lord) {
  const std::string codes = kLordColorCodes;
  const std::size_t at = static_cast<std::size_t>(lord) * 2;  // characters L×2+1, L×2+2
  if (lord < 0 || at + 2 > codes.size()) return PaletteColor(0);
  return PaletteColor(std::stoi(codes.substr(at, 2)));
}

int Age(const WorldState& world, PersonId person) {
  return world.year - world.person(person).birthYear;
}

int EffectiveAbility(const Person& person, int ability) {
  return ability - IntOf(person.hasActed * ability * 0.5);
}

std::string ProvinceName(const WorldState& world, ProvinceId province) {
  return text::Left(world.tooltips.at(static_cast<std::size_t>(province)), 2);
}

std::string TrimmedProvinceName(const WorldState& world, ProvinceId province) {
  return text::WithoutFullWidthSpaces(ProvinceName(world, province));
}

std::string TooltipWithSoldiers(const WorldState& world, ProvinceId province) {
  return text::Left(world.tooltips.at(static_cast<std::size_t>(province)), 3) +
         std::to_string(world.province(province).soldiers);
}

namespace {
// Whether `digits` is exactly how `value` is written in plain decimal,
// read from the last digit back: no number is converted to text on the
// way, since most tooltips keep their soldiers from turn to turn.
bool WrittenAs(std::string_view digits, int value) {
  if (value < 0) return digits == std::to_string(value);
  std::size_t i = digits.size();
  do {
    if (i == 0 || digits[--i] != static_cast<char>('0' + value % 10)) return false;
    value /= 10;
  } while (value != 0);
  return i == 0;
}
}  // namespace

bool RewriteTooltipSoldiers(WorldState& world, ProvinceId province) {
  const auto at = static_cast<std::size_t>(province);
  std::string& tooltip = world.tooltips.at(at);
  const int soldiers = world.province(province).soldiers;
  int& checked = world.tooltipSoldiers[at];
  if (checked == soldiers) return false;
  checked = soldiers;
  const std::size_t kept = text::BytesOfFirst(tooltip, 3);  // the name and "："
  if (WrittenAs(std::string_view(tooltip).substr(kept), soldiers)) return false;
  char digits[16];
  const auto written = std::to_chars(digits, digits + sizeof digits, soldiers);
  tooltip.replace(kept, std::string::npos, digits, static_cast<std::size_t>(written.ptr - digits));
  return true;
}

std::string SeasonChar(int season) { return text::CharAt(kSeasonsText, season); }

LordId LordOfSlot(PersonId slot) { return slot < 10 ? slot : slot / 10; }

int CountProvincesOf(const WorldState& world, LordId lord) {
  int n = 0;
  for (ProvinceId p = 1; p <= kProvinces; ++p)
    if (world.province(p).owner == lord) ++n;
  return n;
}

}  // namespace tarnel
