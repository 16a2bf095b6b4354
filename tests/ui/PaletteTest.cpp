// The lords' colours: the standard palette is exactly the rules' colours,
// and the colour-blind safe palette stays apart for players with
// protanopia, deuteranopia or tritanopia.
//
// Each deficiency is simulated with Machado, Oliveira and Fernandes (2009),
// "A Physiologically-based Model for Simulation of Color Vision
// Deficiency", at severity 1.0: their 3×3 matrix applied to linear sRGB.
// Colours are compared with CIEDE2000 (Sharma, Wu and Dalal 2005) in
// CIELAB under D65.
//
// The threshold, 25: the standard palette's green and red come to about
// 19 apart under deuteranopia, the very pair colour-blind players report
// confusing on the map, so the safe palette must stand well clear of that
// (1 is a just-noticeable difference; above 20 flat areas are told apart at
// a glance). The chosen colours reach 31 or more in every case.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>

#include "ui/Palette.h"
#include "world/WorldRules.h"

namespace tarnel::ui::testing {
namespace {

using Matrix = std::array<std::array<double, 3>, 3>;
struct Deficiency {
  const char* name;
  Matrix m;
};
const std::array<Deficiency, 4> kVisions = {{
    {"normal", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"protanopia",
     {{{0.152286, 1.052583, -0.204868},
       {0.114503, 0.786281, 0.099216},
       {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia",
     {{{0.367322, 0.860646, -0.227968},
       {0.280085, 0.672501, 0.047413},
       {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia",
     {{{1.255528, -0.076749, -0.178779},
       {-0.078411, 0.930809, 0.147602},
       {0.004733, 0.691367, 0.303900}}}},
}};

struct Lab {
  double L, a, b;
};

double Linear(int channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

Lab Seen(Rgb colour, const Matrix& m) {
  const std::array<double, 3> in = {Linear(colour.red()), Linear(colour.green()),
                                    Linear(colour.blue())};
  std::array<double, 3> rgb{};
  for (int i = 0; i < 3; ++i)
    rgb[i] = std::clamp(m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2], 0.0, 1.0);
  const double X = 0.4124564 * rgb[0] + 0.3575761 * rgb[1] + 0.1804375 * rgb[2];
  const double Y = 0.2126729 * rgb[0] + 0.7151522 * rgb[1] + 0.0721750 * rgb[2];
  const double Z = 0.0193339 * rgb[0] + 0.1191920 * rgb[1] + 0.9503041 * rgb[2];
  const auto f = [](double t) {
    return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0;
  };
  const double fx = f(X / 0.95047), fy = f(Y / 1.0), fz = f(Z / 1.08883);
  return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double Degrees(double radians) { return radians * 180.0 / std::numbers::pi; }
double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

double Ciede2000(const Lab& x, const Lab& y) {
  const double C1 = std::hypot(x.a, x.b), C2 = std::hypot(y.a, y.b);
  const double Cbar7 = std::pow((C1 + C2) / 2, 7);
  const double G = 0.5 * (1 - std::sqrt(Cbar7 / (Cbar7 + std::pow(25.0, 7))));
  const double a1 = (1 + G) * x.a, a2 = (1 + G) * y.a;
  const double C1p = std::hypot(a1, x.b), C2p = std::hypot(a2, y.b);
  const auto hue = [](double b, double a) {
    if (a == 0 && b == 0) return 0.0;
    const double h = Degrees(std::atan2(b, a));
    return h < 0 ? h + 360 : h;
  };
  const double h1 = hue(x.b, a1), h2 = hue(y.b, a2);
  const double dL = y.L - x.L, dC = C2p - C1p;
  double dh = 0;
  if (C1p * C2p != 0) {
    dh = h2 - h1;
    if (dh > 180) dh -= 360;
    if (dh < -180) dh += 360;
  }
  const double dH = 2 * std::sqrt(C1p * C2p) * std::sin(Radians(dh / 2));
  const double Lbar = (x.L + y.L) / 2, Cbarp = (C1p + C2p) / 2;
  double hbar = h1 + h2;
  if (C1p * C2p != 0) {
    if (std::abs(h1 - h2) <= 180)
      hbar = (h1 + h2) / 2;
    else
      hbar = h1 + h2 < 360 ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
  }
  const double T = 1 - 0.17 * std::cos(Radians(hbar - 30)) + 0.24 * std::cos(Radians(2 * hbar)) +
                   0.32 * std::cos(Radians(3 * hbar + 6)) - 0.20 * std::cos(Radians(4 * hbar - 63));
  const double dTheta = 30 * std::exp(-std::pow((hbar - 275) / 25, 2));
  const double Cbarp7 = std::pow(Cbarp, 7);
  const double RC = 2 * std::sqrt(Cbarp7 / (Cbarp7 + std::pow(25.0, 7)));
  const double SL = 1 + 0.015 * std::pow(Lbar - 50, 2) / std::sqrt(20 + std::pow(Lbar - 50, 2));
  const double SC = 1 + 0.045 * Cbarp, SH = 1 + 0.015 * Cbarp * T;
  const double RT = -std::sin(Radians(2 * dTheta)) * RC;
  return std::sqrt(std::pow(dL / SL, 2) + std::pow(dC / SC, 2) + std::pow(dH / SH, 2) +
                   RT * (dC / SC) * (dH / SH));
}

// The smallest difference between any two of the palette's colours.
double Closest(const std::array<Rgb, 4>& palette, const Matrix& vision) {
  double closest = 1e9;
  for (std::size_t i = 0; i < palette.size(); ++i)
    for (std::size_t j = i + 1; j < palette.size(); ++j)
      closest = std::min(closest, Ciede2000(Seen(palette[i], vision), Seen(palette[j], vision)));
  return closest;
}

constexpr double kThreshold = 25;

TEST(Palette, TheColourDifferenceIsSharmasOwn) {
  // Pairs from Sharma, Wu and Dalal's table of test data.
  struct Pair {
    Lab x, y;
    double expected;
  };
  for (const Pair& p : {Pair{{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
                        Pair{{50, 2.5, 0}, {50, 0, -2.5}, 4.3065},
                        Pair{{50, -0.001, 2.49}, {50, 0.0009, -2.49}, 4.8045},
                        Pair{{2.0776, 0.0795, -1.135}, {0.9033, -0.0636, -0.5514}, 0.9082}})
    EXPECT_NEAR(Ciede2000(p.x, p.y), p.expected, 1e-4);
}

TEST(Palette, TheSafeColoursStayApartUnderEveryDeficiency) {
  for (const Deficiency& vision : kVisions)
    EXPECT_GE(Closest(kSafeLordColours, vision.m), kThreshold) << vision.name;
  // The standard palette is what the players could not tell apart.
  const std::array<Rgb, 4> standard = {LordColor(0), LordColor(1), LordColor(2), LordColor(3)};
  EXPECT_LT(Closest(standard, kVisions[2].m), kThreshold);
  // None is a colour of the map picture, or a province's fill would run
  // into its borders, mountains, land or sea the next time it is painted.
  for (LordId lord = 1; lord <= 3; ++lord)
    for (Rgb map : {Rgb(0, 0, 0), Rgb(255, 255, 255), Rgb(192, 192, 192), Rgb(128, 128, 128),
                    Rgb(128, 128, 64), Rgb(224, 224, 128)})
      EXPECT_FALSE(kSafeLordColours[std::size_t(lord)] == map) << lord;
}

TEST(Palette, TheStandardPaletteIsTheRulesOwnAndOnlyLordColoursChange) {
  UseColours(Colours::Standard);
  for (LordId lord = 0; lord <= 3; ++lord) EXPECT_EQ(ShownColour(LordColor(lord)), LordColor(lord));
  EXPECT_EQ(LordColor(1), Rgb(0, 0, 255));
  EXPECT_EQ(LordColor(2), Rgb(0, 255, 0));
  EXPECT_EQ(LordColor(3), Rgb(255, 0, 0));
  EXPECT_EQ(LordColor(0), Rgb(255, 255, 255));
  UseColours(Colours::Safe);
  for (LordId lord = 0; lord <= 3; ++lord)
    EXPECT_EQ(ShownColour(LordColor(lord)), kSafeLordColours[std::size_t(lord)]);
  EXPECT_EQ(ShownColour(Rgb(255, 255, 0)), Rgb(255, 255, 0));  // the marker's yellow stays
  UseColours(Colours::Standard);
  EXPECT_EQ(ColoursFromText("safe"), Colours::Safe);
  EXPECT_EQ(ColoursFromText("standard"), Colours::Standard);
  EXPECT_EQ(ColoursFromText("pink"), std::nullopt);
}

}  // namespace
}  // namespace tarnel::ui::testing
