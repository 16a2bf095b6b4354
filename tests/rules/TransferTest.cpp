/*
 * Tests moving troops between provinces and taking a province. TransferTest gives province 2 the
 * turn and names province 1 the target. ConquestTest gives province 8 the turn and targets
 * province 10, emptied of soldiers. Each test sets fields, calls the rule and reads back the
 * provinces, messages and chronicle.
 */
#include <gtest/gtest.h>

#include "support/GameFixture.h"
#include "war/Transfer.h"

namespace tarnel::testing {
namespace {

class TransferTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // DrawFor(2) gives the turn to province 2, which TransferTroops treats as the giver, while
    // targetProvince names the receiver.
    StartAs(1, DrawFor(2));
    world().targetProvince = 1;
  }
  Province& giver() { return world().province(2); }
  Province& receiver() { return world().province(1); }
};

TEST_F(TransferTest, HalfMovesAndTrainingBlendsTheGamesWay) {
  giver().soldiers = 40;
  giver().training = 100;
  receiver().soldiers = 10;
  receiver().training = 50;
  // Half of the giver's 40 soldiers move, so the giver keeps 20 and the receiver goes from 10 to
  // 30.
  TransferTroops(*game);
  EXPECT_EQ(giver().soldiers, 20);
  EXPECT_EQ(receiver().soldiers, 30);
  EXPECT_EQ(receiver().training, 70);  // (50×30 + 20×100) / (30 + 20)
  EXPECT_EQ(giver().training, 100);
  EXPECT_EQ(giver().food, 15);
  EXPECT_EQ(receiver().food, 45);
  EXPECT_TRUE(view.messages.empty());
  EXPECT_TRUE(view.chronicle.size() == 1);
}

// Each field is capped at the receiver. Soldiers: 90 + 10 reaches 100, leaving the giver 50. Food:
// 150 + 50 reaches 200, leaving 150. Gold: only 1 fits under 200, leaving the giver 99. Armament:
// already at 100, so none moves.
TEST_F(TransferTest, ReceiverCapsLimitEachField) {
  giver().soldiers = 60;
  receiver().soldiers = 90;
  giver().food = 200;
  receiver().food = 150;
  giver().gold = 100;
  receiver().gold = 199;
  giver().armament = 100;
  receiver().armament = 100;
  TransferTroops(*game);
  EXPECT_EQ(receiver().soldiers, 100);
  EXPECT_EQ(giver().soldiers, 50);
  EXPECT_EQ(receiver().food, 200);
  EXPECT_EQ(giver().food, 150);
  EXPECT_EQ(giver().gold, 99);
  EXPECT_EQ(giver().armament, 100);
}

// Half of one soldier is 0, so nothing moves and the receiver's training is not reblended.
TEST_F(TransferTest, OneSoldierMovesNoneAndKeepsTraining) {
  giver().soldiers = 1;
  giver().training = 90;
  receiver().training = 10;
  TransferTroops(*game);
  EXPECT_EQ(giver().soldiers, 1);
  EXPECT_EQ(receiver().training, 10);
}

class ConquestTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    StartAs(1, DrawFor(8));
    world().targetProvince = 10;  // 劉備's only province
    world().province(10).soldiers = 0;
  }
};

// The winner's 7 soldiers split into 3 for the conquered province and 4 staying behind. Armament
// pools to 31 + 10 = 41, split 20 and 21. The new province takes the winner's training of 44.
TEST_F(ConquestTest, WinnerSplitsForcesAndPoolsStores) {
  world().battleScale = 100;
  world().province(8).soldiers = 7;
  world().province(8).armament = 31;
  world().province(10).armament = 10;
  world().province(8).training = 44;
  ConquerProvince(*game);
  EXPECT_EQ(world().province(10).soldiers, 3);
  EXPECT_EQ(world().province(8).soldiers, 4);
  EXPECT_EQ(world().province(10).armament, 20);
  EXPECT_EQ(world().province(8).armament, 21);
  EXPECT_EQ(world().province(10).training, 44);
  EXPECT_EQ(world().province(10).owner, 1);
  EXPECT_TRUE(view.messages.empty());
}

// Province 10 was lord 2's last, so one surrender message names him. It also goes to the
// chronicle, and his slot is emptied (birthYear 0) while keeping his name and portrait.
TEST_F(ConquestTest, LastProvinceOfALordMeansSurrender) {
  world().battleScale = 50;
  ConquerProvince(*game);
  ASSERT_EQ(view.messages.size(), 1u);
  EXPECT_EQ(view.messages[0].text, "劉備 は降伏しました。国は滅びました・・・");
  EXPECT_EQ(view.messages[0].person, 2);
  EXPECT_EQ(view.chronicle.back(), view.messages[0].text);
  EXPECT_EQ(world().person(2).name, "劉備");
  EXPECT_EQ(world().person(2).birthYear, 0);
  EXPECT_FALSE(world().person(2).portrait.isBlank());
  EXPECT_EQ(world().person(21).birthYear, 175) << "officers are not touched";
}

// Taking province 12 instead brings no surrender message.
TEST_F(ConquestTest, LastNeutralProvinceNeverSurrenders) {
  world().battleScale = 50;
  world().targetProvince = 12;
  ConquerProvince(*game);
  EXPECT_TRUE(view.messages.empty());
}

}  // namespace
}  // namespace tarnel::testing
