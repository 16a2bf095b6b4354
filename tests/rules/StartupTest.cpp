/*
 * Checks the world and the view right after Game::Start. This covers the opening year, season and
 * labels, some province stores, the map painted by owner, the lord picked by the selection index,
 * and a symmetric neighbour table.
 */
#include <gtest/gtest.h>

#include "support/GameFixture.h"
#include "world/WorldRules.h"

namespace tarnel::testing {
namespace {

class StartupTest : public GameFixture {};

// Tooltips show the name, "：" and the soldiers, and provinces 3, 11, 12 and 13 open with none.
// Person slots 0 and 4 hold no portrait.
TEST_F(StartupTest, OpeningWorldLabelsAndChronicle) {
  StartAs(1);
  EXPECT_EQ(world().year, 210);
  EXPECT_EQ(world().season, 3);
  EXPECT_EQ(world().playerLord, 1);
  EXPECT_EQ(view.chronicle, std::vector<std::string>{"*** 210 ***"});
  EXPECT_EQ(view.yearLabel, "210");
  EXPECT_EQ(view.seasonLabel, "春");
  EXPECT_EQ(view.tooltips[1], "魏　：20");
  EXPECT_EQ(view.tooltips[3], "長安：0");
  EXPECT_EQ(view.tooltips[14], "予章：20");
  for (ProvinceId p : {3, 11, 12, 13}) EXPECT_EQ(world().province(p).soldiers, 0);
  EXPECT_EQ(world().province(2).town, 40);
  EXPECT_EQ(world().province(8).gold, 5);
  EXPECT_EQ(world().person(19).birthYear, 0);
  EXPECT_TRUE(world().person(0).portrait.isBlank());
  EXPECT_TRUE(world().person(4).portrait.isBlank());
}

TEST_F(StartupTest, EveryProvinceIsPaintedInItsOwnersColour) {
  StartAs(2);
  ASSERT_EQ(view.paints.size(), 14u);
  const Rgb blue(0, 0, 255), green(0, 255, 0), red(255, 0, 0), white(255, 255, 255);
  // Indexed by province id. Index 0 is never painted, because ids run 1..14 and paints holds 14
  // entries.
  const Rgb expected[15] = {white, blue, blue,  white, blue,  blue,  red, red,
                            blue,  red,  green, white, white, white, red};
  for (auto [p, colour] : view.paints) EXPECT_EQ(colour, expected[p]) << "province " << p;
}

TEST_F(StartupTest, SelectionIndexGivesThePlayersLord) {
  // Selections 0..2 pick lords 1..3, and 8, the demo selection, gives lord 9. Each run builds its
  // own view, random source and platform so no state carries over.
  for (int index : {0, 1, 2, 8}) {
    FakeView v;
    ScriptedRandom r({0.0});
    FakePlatform pf;
    Game g(v, r, pf, TestAssets());
    g.Start(index);
    EXPECT_EQ(g.world().playerLord, index + 1);
  }
}

TEST_F(StartupTest, NeighboursAreSymmetric) {
  StartAs(1);
  for (ProvinceId p = 1; p <= kProvinces; ++p)
    for (ProvinceId n : world().province(p).neighbors) {
      // A 0 in a neighbours list is an empty slot, not a province.
      if (n == 0) continue;
      const auto& back = world().province(n).neighbors;
      EXPECT_NE(std::find(back.begin(), back.end(), p), back.end()) << p << "->" << n;
    }
}

}  // namespace
}  // namespace tarnel::testing
