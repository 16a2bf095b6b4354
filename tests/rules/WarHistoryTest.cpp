#include <gtest/gtest.h>

#include <functional>

#include "support/GameFixture.h"
#include "turns/Scheduler.h"
#include "world/History.h"

namespace tarnel::testing {
namespace {

class WarHistoryTest : public GameFixture {
 protected:
  // Nobody dies, comes of age or is born at the new year: every lord and
  // officer slot holds a ten-year-old.
  void MakeEveryoneYoung() {
    for (PersonId s = 1; s < kPersonSlots; ++s)
      if (world().person(s).birthYear != 0 || s <= 3 || s >= 10)
        world().person(s).birthYear = world().year - 10;
  }
  int MovedProvinces() {
    int n = 0;
    for (ProvinceId p = 1; p <= kProvinces; ++p) n += world().province(p).hasMoved;
    return n;
  }
  // Plays the round's remaining turns, then the call that closes it and
  // begins the next one; a new year brings three quiet draws per lord and
  // officer slot before the province is drawn.
  void FinishRound() {
    while (MovedProvinces() < kProvinces) {
      random.Push(0.5);
      StartNextTurn(*game);
    }
    if (world().season == 2)
      for (int slot = 0; slot < 33; ++slot) random.Push({0.99, 0.99, 0.99});
    random.Push(0.5);
    StartNextTurn(*game);
  }
};

// Four seasons of a scripted war, the map changed before each one closes;
// the record shows the map after the season's last turn, before the upkeep
// and the new year.
TEST_F(WarHistoryTest, EachClosedSeasonIsRecordedAsItStoodAfterItsLastTurn) {
  StartAs(kDemoPlayer, 0.5);
  MakeEveryoneYoung();
  EXPECT_TRUE(world().history.empty()) << "the opening position is no closed season";

  const struct {
    std::function<void(WorldState&)> war;
    SeasonRecord expected;
  } seasons[] = {
      // Lord 1 takes the neutral 長安 with 30 soldiers.
      {[](WorldState& w) { w.province(3).owner = 1, w.province(3).soldiers = 30; },
       {210, 3, {3, 6, 1, 4}, {0, 130, 20, 80}}},
      // 魏 has no food and no farmland: the autumn upkeep will halve its 20.
      {[](WorldState& w) { w.province(1).food = 0, w.province(1).farmland = 0; },
       {210, 4, {3, 6, 1, 4}, {0, 130, 20, 80}}},
      // Lord 2's one province falls back to neutral.
      {[](WorldState& w) { w.province(10).owner = 0; }, {210, 1, {4, 6, 0, 4}, {20, 120, 0, 80}}},
      // A quiet winter, closed in the year it belongs to.
      {[](WorldState&) {}, {210, 2, {4, 6, 0, 4}, {20, 120, 0, 80}}},
  };
  std::size_t closed = 0;
  for (const auto& season : seasons) {
    season.war(world());
    FinishRound();
    ++closed;
    ASSERT_EQ(world().history.size(), closed);
    EXPECT_EQ(world().history.back(), season.expected) << "record " << closed;
    EXPECT_EQ(view.warChartUpdates, int(closed));
    EXPECT_EQ(view.warChartHistory, world().history);
  }
  EXPECT_EQ(world().year, 211);
  EXPECT_EQ(world().season, 3);
  EXPECT_EQ(SeasonInProgress(world().history), (SeasonDate{211, 3}));
  EXPECT_EQ(view.warChartNames, (std::array<std::string, 4>{"", "曹操", "劉備", "孫権"}));
  EXPECT_EQ(random.left(), 0u) << "recording draws nothing";
}

TEST_F(WarHistoryTest, CtrlGShowsOrHidesTheChartAtAnyMomentWithCtrlAlone) {
  StartAs(1, DrawFor(1));
  for (KeyModifiers other : {KeyModifiers{false, false, false}, KeyModifiers{true, true, false},
                             KeyModifiers{true, false, true}})
    game->PressKey(Key::G, other);
  EXPECT_EQ(view.warChartToggles, 0);
  game->PressKey(Key::G, {true, false, false});
  EXPECT_EQ(view.warChartToggles, 1);
  EXPECT_EQ(view.warChartNames[1], "曹操");

  // Also while a message waits: the chart only looks on.
  view.onMessage = [&](const ShownMessage&) { game->PressKey(Key::G, {true, false, false}); };
  game->PressProvinceIcon(2, MouseButton::Other);
  ASSERT_EQ(view.messages.size(), 1u);
  EXPECT_EQ(view.warChartToggles, 2);
}

}  // namespace
}  // namespace tarnel::testing
