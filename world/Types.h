#pragma once
// Identifiers and small value types shared by every subsystem of the rules.

#include <cstdint>

namespace tarnel {

using PersonId = int;  // person slot 0..39
using ProvinceId = int;  // province 1..14; 0 means "no province"
using LordId = int;  // 0 neutral, 1..3 the lords, 9 the demo "player"

constexpr int kPersonSlots = 40;
constexpr int kProvinces = 14;
constexpr LordId kDemoPlayer = 9;

// An RGB colour as 0xRRGGBB.
struct Rgb {
  std::uint32_t value = 0;
  constexpr Rgb() = default;
  constexpr explicit Rgb(std::uint32_t rgb) : value(rgb & 0xFFFFFFu) {}
  constexpr Rgb(int r, int g, int b)
      : value((std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | std::uint32_t(b)) {}
  constexpr int red() const { return int((value >> 16) & 0xFF); }
  constexpr int green() const { return int((value >> 8) & 0xFF); }
  constexpr int blue() const { return int(value & 0xFF); }
  friend constexpr bool operator==(Rgb, Rgb) = default;
};

}  // namespace tarnel
