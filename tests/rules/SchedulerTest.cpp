/*
 * Tests how the turn passes from province to province. MarkMoved sets which provinces have already
 * had their turn this round. Each test then pushes the next draw onto the scripted random source,
 * calls StartNextTurn, and reads the world and the fake view.
 */
#include <gtest/gtest.h>

#include "support/GameFixture.h"
#include "turns/Scheduler.h"

namespace tarnel::testing {
namespace {

class SchedulerTest : public GameFixture {
 protected:
  // Clears hasMoved for every province 1..kProvinces before setting the listed ones, so only the
  // listed provinces count as moved, whatever the start left behind.
  void MarkMoved(std::initializer_list<ProvinceId> moved) {
    for (ProvinceId p = 1; p <= kProvinces; ++p) world().province(p).hasMoved = 0;
    for (ProvinceId p : moved) world().province(p).hasMoved = 1;
  }
};

// The draw lands on 13, which has moved, as have 14, 1 and 2. The search therefore climbs from 13,
// wraps past 14 to 1, and stops at 3, the first unmoved province, marking it moved.
TEST_F(SchedulerTest, DrawnProvinceThatMovedGoesOnUpwardAndWraps) {
  StartAs(1, DrawFor(4));
  EXPECT_EQ(world().currentProvince, 4);
  MarkMoved({13, 14, 1, 2});
  random.Push(DrawFor(13));
  StartNextTurn(*game);
  EXPECT_EQ(world().currentProvince, 3);
  EXPECT_EQ(world().province(3).hasMoved, 1);
  EXPECT_EQ(world().currentLord, 0);
}

// With 13 of the 14 provinces moved, any draw (here 0.99) can only give the turn to 7. That is the
// round's 14th turn, so the season stays at 3.
TEST_F(SchedulerTest, LastTurnOfRoundGoesToTheProvinceLeft) {
  StartAs(1);
  MarkMoved({1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14});
  random.Push(0.99);
  StartNextTurn(*game);
  EXPECT_EQ(world().currentProvince, 7);
  EXPECT_EQ(world().season, 3) << "the round is not closed before its 14th turn";
}

// Province 8 is the player's, so all eight buttons are on and its panel is shown. Province 2, with
// no gold, keeps only the last two buttons.
TEST_F(SchedulerTest, PlayersTurnEnablesButtonsByGold) {
  StartAs(1, DrawFor(8));
  EXPECT_FALSE(view.timerArmed);
  EXPECT_EQ(view.buttons, (std::array<bool, 8>{true, true, true, true, true, true, true, true}));
  ASSERT_FALSE(view.panels.empty());
  EXPECT_EQ(view.panels.back().provinceName, "襄陽");

  // Only province 2 is left unmoved, so the 0.0 draw must give it the turn.
  world().province(2).gold = 0;
  MarkMoved({1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
  random.Push(0.0);
  StartNextTurn(*game);
  EXPECT_EQ(world().currentProvince, 2);
  EXPECT_EQ(view.buttons,
            (std::array<bool, 8>{false, false, false, false, false, false, true, true}));
}

// Province 3 is not the player's, so the computer timer is armed, every button is off, and the
// marker still moves there.
TEST_F(SchedulerTest, NeutralAndForeignTurnsArmTheTimer) {
  StartAs(1, DrawFor(3));
  EXPECT_TRUE(view.timerArmed);
  EXPECT_EQ(view.buttons, (std::array<bool, 8>{}));
  EXPECT_EQ(view.markerMoves.back(), 3);
}

// A view that draws no map labels is not told them, but the soldiers the
// world's tooltips show follow the soldiers all the same: a save keeps them.
TEST_F(SchedulerTest, TooltipsFollowTheSoldiersWhenNoLabelIsDrawn) {
  view.drawsMapLabels = false;
  StartAs(1, DrawFor(3));
  world().province(1).soldiers = 7;
  world().province(2).soldiers = 100;
  // The soldiers set on 66–67 reach shownSoldiers only when the next turn begins.
  random.Push(DrawFor(5));
  StartNextTurn(*game);
  EXPECT_EQ(world().shownSoldiers[1], 7);
  EXPECT_EQ(world().shownSoldiers[2], 100);
  EXPECT_TRUE(view.tooltips.empty());
  EXPECT_EQ(view.yearLabel, "");
  EXPECT_EQ(view.seasonLabel, "");
}

// In the demo no turn is the player's: the timer is armed, no panel appears, and blinking never
// hides the marker.
TEST_F(SchedulerTest, DemoModeNeverEnablesButtonsAndMarkerNeverHides) {
  StartAs(kDemoPlayer, DrawFor(1));
  EXPECT_TRUE(view.timerArmed);
  for (int i = 0; i < 5; ++i) {
    game->BlinkMarker();
    EXPECT_TRUE(view.markerVisible);
  }
  EXPECT_TRUE(view.panels.empty());
}

// The marker starts visible, and each BlinkMarker flips it: the first hides it, the second shows
// it again.
TEST_F(SchedulerTest, MarkerBlinksOnlyOnThePlayersTurn) {
  StartAs(1, DrawFor(1));
  game->BlinkMarker();
  EXPECT_FALSE(view.markerVisible);
  game->BlinkMarker();
  EXPECT_TRUE(view.markerVisible);
  game->BlinkMarker();
  EXPECT_FALSE(view.markerVisible);
}

// Every draw is a fixed 0.5, yet sorting the 14 turns' provinces must give exactly 1..14, so no
// province repeats and none is skipped.
TEST_F(SchedulerTest, ARoundGivesEveryProvinceExactlyOneTurn) {
  StartAs(kDemoPlayer, 0.5);
  std::vector<ProvinceId> order{world().currentProvince};
  for (int i = 0; i < 13; ++i) {
    random.Push(0.5);
    StartNextTurn(*game);
    order.push_back(world().currentProvince);
  }
  std::sort(order.begin(), order.end());
  for (int i = 0; i < 14; ++i) EXPECT_EQ(order[static_cast<std::size_t>(i)], i + 1);
}

}  // namespace
}  // namespace tarnel::testing
