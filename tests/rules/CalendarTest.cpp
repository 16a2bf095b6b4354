#include <gtest/gtest.h>

#include "support/GameFixture.h"
#include "turns/Calendar.h"

namespace tarnel::testing {
namespace {

class CalendarTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    StartAs(1, DrawFor(1));
    for (ProvinceId p = 1; p <= kProvinces; ++p) world().province(p).hasMoved = 1;
  }
  // Every person is far too young to die and no lord or officer slot is
  // empty, so the new year draws no life event and no newcomer.
  void MakeEveryoneYoung() {
    for (PersonId s = 1; s < kPersonSlots; ++s) {
      Person& p = world().person(s);
      if (p.birthYear != 0 || s <= 3 || s >= 10) p.birthYear = world().year - 10;
    }
  }
  // Three draws per tested slot that trigger nothing.
  void PushQuietDraws(int slots) {
    for (int i = 0; i < slots; ++i) random.Push({0.99, 0.99, 0.99});
  }
};

TEST_F(CalendarTest, NothingHappensBeforeAllFourteenHaveMoved) {
  world().province(9).hasMoved = 0;
  world().person(12).hasActed = 1;
  const auto seasonLabelBefore = view.seasonLabel;
  view.seasonLabel = "unchanged";
  CloseRound(*game);
  EXPECT_EQ(world().season, 3);
  EXPECT_EQ(world().person(12).hasActed, 1);
  EXPECT_EQ(world().province(1).hasMoved, 1);
  EXPECT_EQ(view.seasonLabel, "unchanged");
}

TEST_F(CalendarTest, SpringToSummerClearsFlagsAndChangesOnlyTheSeason) {
  world().person(0).hasActed = 1;
  world().person(25).hasActed = 1;
  const Province before = world().province(5);
  CloseRound(*game);
  EXPECT_EQ(world().season, 4);
  EXPECT_EQ(view.seasonLabel, "夏");
  EXPECT_EQ(world().person(0).hasActed, 0);
  EXPECT_EQ(world().person(25).hasActed, 0);
  for (ProvinceId p = 1; p <= kProvinces; ++p) EXPECT_EQ(world().province(p).hasMoved, 0);
  EXPECT_EQ(world().province(5).food, before.food);
  EXPECT_EQ(random.drawn(), 1u);  // only the start-up's province draw
}

struct UpkeepCase {
  int food, farmland, soldiers, gold, town;
  int expectedFood, expectedSoldiers, expectedGold;
};

TEST(UpkeepTest, HarvestTaxesHungerAndCaps) {
  const UpkeepCase cases[] = {
      {10, 20, 50, 10, 45, 0, 25, 15},  // starving: half the soldiers, rounded down
      {0, 0, 25, 0, 20, 0, 12, 3},  // 25 starving soldiers become 12
      {190, 30, 10, 199, 100, 200, 10, 200},  // food and gold capped at 200
      {30, 20, 0, 10, 20, 50, 0, 13},  // a neutral province gains its farmland
  };
  for (const auto& c : cases) {
    Province p;
    p.food = c.food;
    p.farmland = c.farmland;
    p.soldiers = c.soldiers;
    p.gold = c.gold;
    p.town = c.town;
    PayUpkeep(p);
    EXPECT_EQ(p.food, c.expectedFood);
    EXPECT_EQ(p.soldiers, c.expectedSoldiers);
    EXPECT_EQ(p.gold, c.expectedGold);
  }
}

TEST_F(CalendarTest, AutumnPaysUpkeepEverywhere) {
  world().season = 4;
  CloseRound(*game);
  EXPECT_EQ(world().season, 1);
  EXPECT_EQ(view.seasonLabel, "秋");
  EXPECT_EQ(world().province(3).food, 50);  // neutral: 30 + 20 − 0
  EXPECT_EQ(world().province(1).food, 30);  // 30 + 20 − 20
  EXPECT_EQ(world().province(2).gold, 15);  // 10 + 4 + 1
}

TEST_F(CalendarTest, NewYearWritesTheYearLineFirstThenTestsEveryFaction) {
  world().season = 2;
  MakeEveryoneYoung();
  PushQuietDraws(33);
  CloseRound(*game);
  EXPECT_EQ(world().year, 211);
  EXPECT_EQ(view.seasonLabel, "春");
  EXPECT_EQ(view.yearLabel, "211");
  EXPECT_EQ(view.chronicle.back(), "*** 211 ***");
  EXPECT_EQ(random.left(), 0u);
  EXPECT_EQ(random.drawn(), 1u + 33 * 3);
}

TEST_F(CalendarTest, AnEmptyLordSlotSkipsItsWholeFaction) {
  world().season = 2;
  MakeEveryoneYoung();
  world().person(2).birthYear = 0;
  PushQuietDraws(22);
  CloseRound(*game);
  EXPECT_EQ(random.left(), 0u);
  EXPECT_EQ(random.drawn(), 1u + 22 * 3);
}

TEST_F(CalendarTest, ComingOfAgeIsAnnouncedWithTheMatchingPattern) {
  world().season = 2;
  MakeEveryoneYoung();
  world().person(27).birthYear = 191;  // 関興, son of 関羽, turns 20 in 211
  world().person(29).birthYear = 191;  // 姜維, no parent
  world().person(28).birthYear = 190;  // 21: not announced
  world().person(2).birthYear = 191;  // a lord turning 20 is not announced
  PushQuietDraws(33);
  CloseRound(*game);
  ASSERT_EQ(view.messages.size(), 2u);
  EXPECT_EQ(view.messages[0].text, "関興(関羽の子)が 劉備 の配下に加わりました");
  EXPECT_EQ(view.messages[0].person, 27);
  EXPECT_TRUE(view.messages[0].autoClose);
  EXPECT_EQ(view.messages[1].text, "姜維 という者が 劉備 の配下に加わりました");
  EXPECT_EQ(view.chronicle.back(), view.messages[1].text);
}

}  // namespace
}  // namespace tarnel::testing
