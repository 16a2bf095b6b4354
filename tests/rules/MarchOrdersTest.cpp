/*
 * Tests what pressing a province icon does on the player's turn in 洛陽: a button other than the
 * left shows a report of any province without ending the turn, and the left button orders a march
 * that is refused, becomes an attack on a foreign neighbour after a leader is chosen, or becomes a
 * transfer to an own neighbour. Press takes a province number and turns it into the icon's index
 * from 0.
 */
#include <gtest/gtest.h>

#include "support/GameFixture.h"
#include "war/MarchOrders.h"

namespace tarnel::testing {
namespace {

// The player (lord 1) has the turn in 洛陽 (2): neighbours 魏 (1, own),
// 長安 (3, neutral), 許昌 (4, own).
class MarchOrdersTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    StartAs(1, DrawFor(2));
  }
  void Press(ProvinceId p, MouseButton b = MouseButton::Left) { game->PressProvinceIcon(p - 1, b); }
  Province& at(ProvinceId p) { return world().province(p); }
};

TEST_F(MarchOrdersTest, ReportOfAnyProvinceKeepsTheTurn) {
  Press(4, MouseButton::Other);
  ASSERT_EQ(view.messages.size(), 1u);
  EXPECT_EQ(view.messages[0].text,
            "許昌 (曹操領)\r\n－・－・－・－・－・－・－・－・－・－・－・－\r\n"
            " 産：20 城：40 糧：30 金：10\r\n 兵：20 錬：20 備：20");
  EXPECT_EQ(view.messages[0].person, 1);
  Press(12, MouseButton::Other);
  // 漢中 has no owner, so its header shows no lord name, its troops are all zero and the report
  // names no person.
  EXPECT_EQ(view.messages[1].text.substr(0, std::string("漢中 (領)").size()), "漢中 (領)");
  EXPECT_NE(view.messages[1].text.find(" 兵：0 錬：0 備：0"), std::string::npos);
  EXPECT_EQ(view.messages[1].person, 0);
  Press(1, MouseButton::Other);
  // A one-character name is padded with a full-width space before the owner.
  EXPECT_EQ(view.messages[2].text.substr(0, std::string("魏　 (曹操領)").size()), "魏　 (曹操領)");
  EXPECT_EQ(world().currentProvince, 2);
  EXPECT_EQ(world().targetProvince, 1);
}

TEST_F(MarchOrdersTest, RefusalsInTheirOrder) {
  Press(2);
  EXPECT_TRUE(view.messages.empty()) << "a press on the current province does nothing";
  // 襄陽 (8) is not a neighbour of 洛陽, so this press gives the first refusal.
  Press(8);
  at(2).soldiers = 0;
  at(2).food = 0;
  // With no soldiers the soldier check refuses first; the next press with 31 soldiers and 30 food
  // fails on food, since food must be at least the soldiers.
  Press(3);
  at(2).soldiers = 31;
  at(2).food = 30;
  Press(3);
  EXPECT_EQ(view.messageTexts(),
            (std::vector<std::string>{"隣接国 ではありません", "兵 が少なすぎます",
                                      "糧 が少なすぎます"}));
  for (const auto& m : view.messages) EXPECT_EQ(m.person, 0);
  EXPECT_EQ(world().currentProvince, 2);
  // A refusal leaves the turn and its buttons as they were.
  EXPECT_TRUE(game->commandButtons()[0]);
}

TEST_F(MarchOrdersTest, FoodEqualToSoldiersIsEnoughToAttack) {
  at(2).soldiers = 30;
  at(2).food = 30;
  view.choices.push_back(1);
  // The draws after the chooser answer cover the battle, which ends with 長安 taken by lord 1.
  random.Push({0.1, 0.5, 0.5, 0.5, 0.5, 0.0});
  Press(3);
  EXPECT_EQ(at(3).owner, 1);
  EXPECT_EQ(world().currentProvince, 1) << "the turn has passed";
}

TEST_F(MarchOrdersTest, OwnNeighbourTakesHalfEvenWithoutSoldiers) {
  at(2).soldiers = 0;
  random.Push(DrawFor(5));
  Press(1);
  // Half of 洛陽's 30 food moves to 魏: 30 + 15 = 45 there and 15 left here, with no leader asked
  // for.
  EXPECT_EQ(at(1).food, 45);
  EXPECT_EQ(at(2).food, 15);
  EXPECT_TRUE(view.chooserRequests.empty());
  EXPECT_EQ(world().currentProvince, 5);
}

TEST_F(MarchOrdersTest, CancelledAttackLeavesTheTurnOpen) {
  // Choosing 0 cancels the leader, and with it the attack.
  view.choices.push_back(0);
  Press(3);
  EXPECT_EQ(world().currentProvince, 2);
  EXPECT_EQ(at(3).owner, 0);
  EXPECT_TRUE(game->commandButtons()[0]);
}

TEST_F(MarchOrdersTest, IconsAreDeadOnComputerTurnsAndInTheDemo) {
  Reset();
  StartAs(1, DrawFor(6));
  // On a computer's turn even a report is ignored; in the demo, reports and marches alike are
  // ignored.
  Press(7, MouseButton::Other);
  Reset();
  StartAs(kDemoPlayer, DrawFor(2));
  Press(1, MouseButton::Other);
  Press(3);
  EXPECT_TRUE(view.messages.empty());
  EXPECT_EQ(world().targetProvince, 0);
}

}  // namespace
}  // namespace tarnel::testing
