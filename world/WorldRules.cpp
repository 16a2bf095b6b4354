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
// Whether s from byte `from` on is `tail`; a plain loop, since the tails
// are a few digits and a library compare costs more than it saves.
bool TailEquals(const std::string& s, std::size_t from, std::string_view tail) {
  if (s.size() - from != tail.size()) return false;
  for (std::size_t i = 0; i < tail.size(); ++i)
    if (s[from + i] != tail[i]) return false;
  return true;
}
}  // namespace

bool RewriteTooltipSoldiers(WorldState& world, ProvinceId province) {
  std::string& tooltip = world.tooltips.at(static_cast<std::size_t>(province));
  const std::size_t kept = text::BytesOfFirst(tooltip, 3);  // the name and "："
  char digits[16];
  const auto written =
      std::to_chars(digits, digits + sizeof digits, world.province(province).soldiers);
  const std::string_view soldiers(digits, static_cast<std::size_t>(written.ptr - digits));
  if (TailEquals(tooltip, kept, soldiers)) return false;
  tooltip.replace(kept, std::string::npos, soldiers);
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
