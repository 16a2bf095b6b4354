/*
 * Tests face building. ComposeFace lays a 32x32 base under an upper part on rows 0 to 15 and a
 * lower part on rows 16 to 31; any non-white part pixel becomes grey, and white leaves the base
 * showing. Blank or undersized pictures count as white. ComposePortrait takes three draws to pick
 * one of 8 bases, 5 upper parts and 5 lower parts. Copies of a Picture are independent and compare
 * by their pixels.
 */
#include <gtest/gtest.h>

#include "people/Portraits.h"
#include "support/GameFixture.h"

namespace tarnel::testing {
namespace {

constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
const std::uint32_t kGrey = Opaque(Rgb(128, 128, 128));

// Every base pixel has its own colour, so any pixel the parts change is visible. Lower-part pixels
// land 16 rows down: (0,0) becomes (0,16) and (20,15) becomes (20,31).
TEST(ComposeFace, PartInkOfAnyColourTurnsGreyAndWhiteKeepsTheBaseFace) {
  Picture base(32, 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) base.set(x, y, Opaque(Rgb(x, y, 7)));
  Picture upper(32, 16), lower(32, 16);
  upper.set(3, 11, Opaque(Rgb(0, 0, 0)));
  upper.set(31, 15, Opaque(Rgb(255, 0, 0)));
  upper.set(4, 0, Opaque(Rgb(254, 255, 255)));  // nearly white is still ink
  lower.set(0, 0, Opaque(Rgb(192, 192, 192)));
  lower.set(20, 15, Opaque(Rgb(128, 128, 128)));

  const Picture face = ComposeFace(base, upper, lower);
  ASSERT_EQ(face.width, 32);
  ASSERT_EQ(face.height, 32);
  int grey = 0;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      if (face.at(x, y) == kGrey) {
        ++grey;
        continue;
      }
      EXPECT_EQ(face.at(x, y), base.at(x, y)) << x << "," << y;
    }
  // Five ink pixels give exactly five grey pixels; the rest match the base.
  EXPECT_EQ(grey, 5);
  for (auto [x, y] : {std::pair{3, 11}, {31, 15}, {4, 0}, {0, 16}, {20, 31}})
    EXPECT_EQ(face.at(x, y), kGrey) << x << "," << y;
}

// With all three pictures blank the face is plain white. The 8x8 black base covers only its
// corner. The four-row part inks rows 0 to 3 across the full width, even beyond the base.
// Everything else is white.
TEST(ComposeFace, BlankOrSmallKitPicturesCountAsWhite) {
  const Picture face = ComposeFace(Picture(), Picture(), Picture());
  EXPECT_EQ(face, Picture(32, 32, kWhite));

  Picture smallBase(8, 8, Opaque(Rgb(0, 0, 0)));
  Picture shortPart(32, 4, Opaque(Rgb(0, 0, 0)));
  const Picture mixed = ComposeFace(smallBase, shortPart, Picture());
  EXPECT_EQ(mixed.at(7, 2), kGrey);  // the part's four rows over the base
  EXPECT_EQ(mixed.at(20, 3), kGrey);  // and beyond it
  EXPECT_EQ(mixed.at(7, 7), Opaque(Rgb(0, 0, 0)));
  EXPECT_EQ(mixed.at(3, 4), Opaque(Rgb(0, 0, 0)));
  EXPECT_EQ(mixed.at(8, 8), kWhite);
  EXPECT_EQ(mixed.at(20, 10), kWhite);
  EXPECT_EQ(mixed.at(31, 31), kWhite);
}

// Base k is filled with colour k; part k has one ink pixel in column k.
GameAssets NumberedKit() {
  GameAssets kit;
  for (int k = 0; k < 8; ++k)
    kit.faceBases[std::size_t(k)] = Picture(32, 32, Opaque(Rgb(0, 0, k + 1)));
  for (int k = 0; k < 5; ++k) {
    kit.upperParts[std::size_t(k)] = Picture(32, 16);
    kit.upperParts[std::size_t(k)].set(k, 12, Opaque(Rgb(0, 0, 0)));
    kit.lowerParts[std::size_t(k)] = Picture(32, 16);
    kit.lowerParts[std::size_t(k)].set(k, 5, Opaque(Rgb(0, 0, 0)));
  }
  return kit;
}

// Each draw is scaled by its count: 0.99*8 gives base 7, 0.5*5 gives upper 2, 0.2*5 gives lower 1;
// 0.125*8 gives base 1, 0.8*5 and 0.99*5 give part 4.
TEST(ComposePortrait, ThreeDrawsPickBaseUpperAndLowerPart) {
  FakeView view;
  FakePlatform platform;
  struct Case {
    double base, upper, lower;
    int b, u, l;
  };
  for (const Case c : {Case{0.0, 0.0, 0.0, 0, 0, 0}, Case{0.99, 0.5, 0.2, 7, 2, 1},
                       Case{0.125, 0.8, 0.99, 1, 4, 4}}) {
    ScriptedRandom random({c.base, c.upper, c.lower});
    Game game(view, random, platform, NumberedKit());
    const Picture face = ComposePortrait(game);
    EXPECT_EQ(random.left(), 0u);
    // The corner (31,31) is never inked, so it shows which base was picked.
    EXPECT_EQ(face.at(31, 31), Opaque(Rgb(0, 0, c.b + 1)));
    int greys = 0;
    for (auto px : face.pixels()) greys += px == kGrey;
    EXPECT_EQ(greys, 2);
    EXPECT_EQ(face.at(c.u, 12), kGrey);
    EXPECT_EQ(face.at(c.l, 21), kGrey);
  }
}

// A portrait handed to a chooser or a panel shares its pixels; drawing on
// one picture never shows in another, and pictures compare by their pixels.
TEST(Picture, ACopyDrawnOnLeavesTheOriginalAlone) {
  Picture face(2, 2, 0xFF000000u);
  const Picture handed = face;
  Picture drawn = face;
  drawn.set(1, 0, 0xFFFFFFFFu);
  EXPECT_EQ(face.at(1, 0), 0xFF000000u);
  EXPECT_EQ(handed.at(1, 0), 0xFF000000u);
  EXPECT_EQ(drawn.at(1, 0), 0xFFFFFFFFu);
  EXPECT_EQ(handed, face);
  EXPECT_NE(drawn, face);
  face.set(1, 0, 0xFFFFFFFFu);
  EXPECT_EQ(drawn, face);  // equal pixels, held apart
  // A default picture equals an empty 0x0 one.
  EXPECT_EQ(Picture(), Picture(0, 0));
}

}  // namespace
}  // namespace tarnel::testing
