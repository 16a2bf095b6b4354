/*
 * Tests the domestic commands pressed on a player turn in province 4: the gain each gives for the
 * chosen person's ability and a draw, the half-strength second use in a round, the caps, cancel,
 * inspection, the no-action button, the gold check and the function keys. Press queues the chosen
 * person, the command's draws and one draw of 0.0 for the next turn's province before pressing, so
 * each test controls exactly what the command consumes.
 */
#include <gtest/gtest.h>

#include "commands/DomesticCommands.h"
#include "support/GameFixture.h"

namespace tarnel::testing {
namespace {

// The player (lord 1) has the turn in 許昌 (province 4), with 曹操 (politics
// 9, war 7) or 張遼 (war 9) to choose from.
class CommandsTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    StartAs(1, DrawFor(4));
  }
  // Each table case needs a fresh world, since a pressed command changes the province, marks the
  // person and passes the turn.
  void Restart() {
    Reset();
    StartAs(1, DrawFor(4));
  }
  Province& p4() { return world().province(4); }
  // Presses a button, choosing `person`; the next turn's province draw is 0.
  void Press(int index, PersonId person, std::vector<double> draws) {
    view.choices.push_back(person);
    random.Push(draws);
    // This trailing draw feeds the turn handover after the command; without it the source would
    // run empty there.
    random.Push(0.0);
    game->PressCommand(index);
  }
};

struct GainCase {
  int index;
  PersonId person;
  double r;
  int Province::*field;
  int before, after;
};

TEST_F(CommandsTest, GainsFollowTheAbilityAndTheDraw) {
  // e = 10 for ability 9: /2.5 gives 4..7, /1.5 gives 6..13, food 10..109.
  const GainCase cases[] = {
      {0, 1, 0.0, &Province::farmland, 20, 24},    {0, 1, 0.999, &Province::farmland, 20, 27},
      {1, 1, 0.5, &Province::town, 40, 46},        {2, 18, 0.0, &Province::soldiers, 20, 24},
      {3, 18, 0.999, &Province::training, 20, 33}, {4, 18, 0.0, &Province::armament, 20, 26},
      {5, 1, 0.0, &Province::food, 30, 40},        {5, 1, 0.999, &Province::food, 30, 139},
  };
  for (const auto& c : cases) {
    Restart();
    Press(c.index, c.person, {c.r});
    EXPECT_EQ(p4().*c.field, c.after) << "command " << c.index << " r " << c.r;
    // Every command in the table costs one gold from the starting 10.
    EXPECT_EQ(p4().gold, 9);
    EXPECT_EQ(world().person(c.person).hasActed, 1);
  }
}

TEST_F(CommandsTest, SecondCommandInARoundWorksAtHalfStrength) {
  world().person(1).hasActed = 1;  // politics 9 → 5, e = 6: 2..4
  Press(0, 1, {0.0});
  EXPECT_EQ(p4().farmland, 22);
  Restart();
  world().person(1).hasActed = 1;
  Press(0, 1, {0.999});
  EXPECT_EQ(p4().farmland, 24);
}

TEST_F(CommandsTest, CapsAreAppliedButGoldIsNot) {
  p4().farmland = 98;
  p4().food = 190;
  p4().gold = 250;
  Press(0, 1, {0.999});
  // Farmland 98 plus the top gain of 7 would be 105 but stops at 100, while gold 250 is not held
  // to any cap and simply pays its one gold down to 249.
  EXPECT_EQ(p4().farmland, 100);
  EXPECT_EQ(p4().gold, 249);
  Restart();
  p4().food = 190;
  Press(5, 1, {0.5});
  // 190 plus the midpoint food gain passes 200, so food is held at 200.
  EXPECT_EQ(p4().food, 200);
}

TEST_F(CommandsTest, CancelChangesNothingAndKeepsTheTurn) {
  // Answering the chooser with person 0 cancels: nothing is drawn, nobody becomes acting and
  // button 0 stays enabled.
  view.choices.push_back(0);
  const auto drawn = random.drawn();
  game->PressCommand(0);
  EXPECT_EQ(p4().farmland, 20);
  EXPECT_EQ(world().actingPerson, 0);
  EXPECT_EQ(world().currentProvince, 4);
  EXPECT_EQ(random.drawn(), drawn);
  EXPECT_TRUE(game->commandButtons()[0]);
}

TEST_F(CommandsTest, InspectionCostsNothingAndMarksThePerson) {
  // Person 12 inspects with draws 0.7, 0.2 and 0.9, leaving farmland and training one higher, town
  // unchanged and gold still at 10.
  Press(6, 12, {0.7, 0.2, 0.9});
  EXPECT_EQ(p4().farmland, 21);
  EXPECT_EQ(p4().town, 40);
  EXPECT_EQ(p4().training, 21);
  EXPECT_EQ(p4().gold, 10);
  EXPECT_EQ(world().person(12).hasActed, 1);
}

TEST_F(CommandsTest, NoActionAsksNobodyAndEndsTheTurn) {
  // The only draw queued is the next province; 0.0 picks province 1, which the last check
  // confirms.
  random.Push(0.0);
  game->PressCommand(7);
  EXPECT_TRUE(view.chooserRequests.empty());
  for (const auto& p : world().persons) EXPECT_EQ(p.hasActed, 0);
  EXPECT_EQ(world().currentProvince, 1);
}

TEST_F(CommandsTest, WithoutGoldOnlyInspectionAndNoActionWork) {
  world().province(2).gold = 0;
  // Marking every province but 2 as moved leaves it the only one to go, and DrawFor(2) hands it
  // the turn after button 7 ends the current one.
  for (ProvinceId p = 1; p <= kProvinces; ++p) world().province(p).hasMoved = p != 2;
  random.Push(DrawFor(2));
  game->PressCommand(7);
  ASSERT_EQ(world().currentProvince, 2);
  // With no gold, F1 opens no chooser, while F7 below opens exactly one.
  game->PressKey(Key::F1, {});
  EXPECT_TRUE(view.chooserRequests.empty());
  view.choices.push_back(1);
  random.Push({0.0, 0.0, 0.0, 0.0});
  game->PressKey(Key::F7, {true, false, false});  // modifiers do not matter
  EXPECT_EQ(view.chooserRequests.size(), 1u);
}

TEST_F(CommandsTest, FunctionKeysDoNothingOnAComputerTurn) {
  Reset();
  StartAs(1, DrawFor(6));
  // Province 6 is not the player's, so F8 neither passes the turn nor asks for anyone.
  game->PressKey(Key::F8, {});
  EXPECT_EQ(world().currentProvince, 6);
  EXPECT_TRUE(view.chooserRequests.empty());
}

}  // namespace
}  // namespace tarnel::testing
