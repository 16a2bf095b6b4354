/*
 * Tests the computer lord's turn in province 7: DecideComputerAction turning the province's
 * soldiers, food and gold, the acting person's war and queued draws into a command number, and
 * ChooseMarchTarget picking a neighbour to attack or supply. Each table case restarts the game,
 * sets the province and 周瑜's war, queues its draws and checks the result and that no draw is left
 * over, so a rule reading one draw too many or too few fails.
 */
#include <gtest/gtest.h>

#include "commands/ComputerLord.h"
#include "support/GameFixture.h"

namespace tarnel::testing {
namespace {

// 呉 (province 7, lord 3) has the turn; its neighbours are 14, 5 and 6.
class ComputerLordTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    StartAs(1, DrawFor(7));
    world().actingPerson = 31;  // 周瑜, war 9
  }
  Province& p7() { return world().province(7); }
};

struct DecisionCase {
  const char* what;
  int soldiers, food, gold, farmland, actorWar;
  std::vector<double> draws;  // c, threshold, and the food draw when made
  int expected;
};

TEST_F(ComputerLordTest, DecisionValueAfterEveryOverride) {
  // Each value sits in the middle of a fifteenth, e.g. 2.5/15 ≈ 0.167 lies inside [2/15, 3/15), so
  // it cannot slide into a neighbouring band.
  const double c3 = 2.5 / 15, c12 = 11.5 / 15, c15 = 14.5 / 15;
  const DecisionCase cases[] = {
      {"no soldiers: recruit", 0, 30, 5, 20, 9, {0.3, 0.5}, 3},
      {"no soldiers, no gold: inspect", 0, 30, 0, 20, 9, {0.3, 0.5}, 1},
      {"30 soldiers and enough food: march", 30, 30, 1, 20, 9, {0.0, 0.99}, 9},
      {"one food short: buy food", 30, 29, 1, 20, 9, {0.0, 0.99, 0.0}, 6},
      {"one food short: farmland", 30, 29, 1, 20, 9, {0.0, 0.99, 0.5}, 7},
      {"12 soldiers under war 3 + 10: recruit", 12, 30, 5, 20, 3, {0.0, 0.0}, 3},
      {"recruit turned to farmland", 22, 30, 5, 20, 9, {c3, 0.9}, 7},
      {"12 recruits whatever the farmland", 22, 30, 5, 20, 9, {c12, 0.9}, 12},
      {"15 becomes a march", 10, 30, 5, 20, 0, {c15, 0.0}, 9},
      {"16..24 soldiers march by chance", 20, 30, 5, 20, 9, {0.0, 0.49}, 9},
      {"16..24 soldiers stay by chance", 20, 30, 5, 20, 9, {0.0, 0.5}, 1},
  };
  for (const auto& c : cases) {
    Reset();
    StartAs(1, DrawFor(7));
    world().actingPerson = 31;
    world().person(31).war = c.actorWar;
    p7().soldiers = c.soldiers;
    p7().food = c.food;
    p7().gold = c.gold;
    p7().farmland = c.farmland;
    random.Push(c.draws);
    EXPECT_EQ(DecideComputerAction(*game), c.expected) << c.what;
    // A leftover draw means the rule read fewer draws than the case lists.
    EXPECT_EQ(random.left(), 0u) << c.what;
  }
}

TEST_F(ComputerLordTest, AWeakNeighbourOfAnyOwnerCallsForAMarch) {
  world().province(6).soldiers = 5;  // own province, 10 < 12
  p7().soldiers = 12;
  world().person(31).war = 0;
  random.Push({0.0, 0.0});
  EXPECT_EQ(DecideComputerAction(*game), 9);
}

TEST_F(ComputerLordTest, NeutralTurnDrawsNothingAndPasses) {
  Reset();
  StartAs(1, DrawFor(3));
  // A neutral province's turn may take only the next-province draw and must leave its food as it
  // was.
  const auto drawn = random.drawn();
  const Province before = world().province(3);
  random.Push(0.0);  // the next province only
  game->ComputerTick();
  EXPECT_EQ(random.drawn(), drawn + 1);
  EXPECT_EQ(world().province(3).food, before.food);
  EXPECT_EQ(world().currentProvince, 1);
}

TEST_F(ComputerLordTest, MarchGoesToTheLastWeakForeignNeighbour) {
  world().province(14).owner = 2;
  world().province(14).soldiers = 5;
  world().province(5).soldiers = 5;
  p7().soldiers = 12;
  random.Push(0.99);  // step 1 would take slot 3
  random.Push({0.5, 0.5, 0.5});  // the battle: a defender pick, r1, r2, r3 ...
  random.Push(std::vector<double>(20, 0.5));
  world().actingPerson = 31;
  // The battle after the march needs more draws than are queued; DrawsExhausted ends it early, and
  // only the target chosen before it is checked.
  try {
    ChooseMarchTarget(*game);
  } catch (const DrawsExhausted&) {
  }
  // Provinces 14 and 5 are both foreign and weak, and the march goes to 5, the later of the two in
  // 7's neighbour list 14, 5, 6.
  EXPECT_EQ(world().targetProvince, 5);
}

TEST_F(ComputerLordTest, OwnWeakNeighbourLeadsToTheRandomSlot) {
  world().province(6).soldiers = 5;  // weak but our own: not a target
  p7().soldiers = 40;
  p7().food = 40;
  random.Push(0.7);  // slot 3: 会稽, our own → transfer
  ChooseMarchTarget(*game);
  EXPECT_EQ(world().targetProvince, 6);
  // Province 7's 40 soldiers are halved: 20 stay and 20 join province 6's 5, giving 25.
  EXPECT_EQ(world().province(6).soldiers, 25);
  EXPECT_EQ(p7().soldiers, 20);
}

TEST_F(ComputerLordTest, EmptyNeighbourSlotFallsBackToSlotOne) {
  Reset();
  StartAs(1, DrawFor(6));  // 会稽: neighbours 7, 14, none
  // A draw of 0.99 points at the third neighbour slot, which 会稽 leaves empty, so the target falls
  // back to slot 1, province 7.
  random.Push(0.99);
  world().actingPerson = 35;
  ChooseMarchTarget(*game);
  EXPECT_EQ(world().targetProvince, 7);
}

}  // namespace
}  // namespace tarnel::testing
