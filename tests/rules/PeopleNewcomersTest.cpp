#include <gtest/gtest.h>

#include "people/Newcomers.h"
#include "people/Portraits.h"
#include "support/GameFixture.h"

namespace tarnel::testing {
namespace {

using Lines = std::vector<std::string>;

// Draw values that pick entry i of n.
double Pick(int i, int n) { return (i + 0.5) / n; }

// A started game in 230 whose face kit tells its faces apart.
class NewcomerTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    StartAs(1);
    world().year = 230;
    view.chronicle.clear();
  }
  Person& slot(PersonId id) { return world().person(id); }
  void Clear(PersonId id) {
    Person& p = slot(id);
    p.birthYear = p.war = p.politics = 0;
    p.parentName.clear();
  }
  // Name: first given name; abilities 3 and 3; the face: three draws.
  void PushTheRest() { random.Push({Pick(0, 150), 0.0, 0.0, 0.0, 0.0, 0.0}); }
  void ExpectUntouched(PersonId id, const Person& before) {
    const Person& p = slot(id);
    EXPECT_EQ(p.name, before.name);
    EXPECT_EQ(p.birthYear, before.birthYear);
    EXPECT_EQ(p.war, before.war);
    EXPECT_EQ(p.parentName, before.parentName);
    EXPECT_EQ(p.portrait, before.portrait);
  }
};

TEST_F(NewcomerTest, ALordsChildTakesHisSurnameAndIsWrittenToTheChronicle) {
  for (auto [lordName, child] :
       {std::pair<std::string, std::string>{"曹操", "曹籍"}, {"諸葛亮", "諸葛籍"}}) {
    SetUp();
    slot(1).name = lordName;
    for (PersonId k = 10; k <= 19; ++k) slot(k).parentName.clear();
    Clear(19);
    slot(19).hasActed = 0;
    random.Push({0.99, Pick(1, 5)});  // the lord's branch; no give-up
    PushTheRest();
    SpawnPerson(*game, 19);
    EXPECT_EQ(random.left(), 0u);
    const Person& p = slot(19);
    EXPECT_EQ(p.name, child);
    EXPECT_EQ(p.birthYear, 230);
    EXPECT_EQ(p.parentName, lordName);
    EXPECT_EQ(view.chronicle, (Lines{child + "(" + lordName + "の子) 生"}));
    EXPECT_TRUE(view.messages.empty());
  }
}

// Which branch r1 takes shows in how many draws come before a give-up:
// the lord's branch gives up on its second draw, the other on its fourth.
TEST_F(NewcomerTest, ALordWithMoreChildrenGetsFewerOfHisOwnAndTwoStopThem) {
  struct Case {
    int children;
    double r1;
    bool lordsBranch;
  };
  for (const Case c : {Case{0, 0.0, false}, Case{0, 0.34, true}, Case{1, 0.5, false},
                       Case{1, 0.67, true}, Case{2, 0.99, false}}) {
    SetUp();
    for (PersonId k = 10; k <= 19; ++k) slot(k).parentName.clear();
    for (int i = 0; i < c.children; ++i) slot(10 + i).parentName = "曹操";
    Clear(19);
    const Person before = slot(19);
    random.Push(c.r1);
    if (c.lordsBranch)
      random.Push(0.0);  // Int(r2×5) = 0: gives up
    else
      random.Push({Pick(0, 10), 0.5, 0.0});  // 曹丕; not his child; the stranger gives up
    SpawnPerson(*game, 19);
    EXPECT_EQ(random.left(), 0u) << c.children << " " << c.r1;
    ExpectUntouched(19, before);
    EXPECT_TRUE(view.chronicle.empty());
  }
}

TEST_F(NewcomerTest, ALordUnderTwentyGetsNoChildButTheDrawIsStillMade) {
  slot(3).birthYear = 211;  // 19
  for (PersonId k = 30; k <= 39; ++k) slot(k).parentName.clear();
  Clear(39);
  const Person before = slot(39);
  random.Push({0.99, 0.99});
  SpawnPerson(*game, 39);
  EXPECT_EQ(random.left(), 0u);
  ExpectUntouched(39, before);
}

TEST_F(NewcomerTest, AnOfficersChildGetsANameNoSlotShowsAndNoLine) {
  Clear(29);
  slot(29).name = "関延";  // the name left in the slot being filled
  Clear(25);
  slot(25).name = "関籍";  // the name left in an emptied slot
  random.Push({0.0, Pick(2, 10), 0.0, 0.5});  // officer 22 関羽; his child; no give-up
  random.Push({Pick(0, 150), Pick(1, 150), Pick(2, 150)});  // 籍 and 延 are taken: 邵
  random.Push({Pick(4, 7), Pick(0, 7), Pick(6, 7)});  // war 7 drawn again: 9 stands
  random.Push({Pick(7, 8), Pick(4, 5), Pick(4, 5)});
  SpawnPerson(*game, 29);
  EXPECT_EQ(random.left(), 0u);
  const Person& p = slot(29);
  EXPECT_EQ(p.name, "関邵");
  EXPECT_EQ(p.parentName, "関羽");
  EXPECT_EQ(p.birthYear, 230);
  EXPECT_EQ(p.war, 9);
  EXPECT_EQ(p.politics, 3);
  EXPECT_EQ(p.hasActed, 0);
  const GameAssets& kit = game->assets();
  EXPECT_EQ(p.portrait, ComposeFace(kit.faceBases[7], kit.upperParts[4], kit.lowerParts[4]));
  EXPECT_TRUE(view.chronicle.empty());
  EXPECT_TRUE(view.messages.empty());
}

TEST_F(NewcomerTest, StrangersTakeBirthYearAndSurnameFromTheirDraws) {
  struct Case {
    double r5, r6, r7;
    int birthYear;
    std::string name;
  };
  const Case cases[] = {
      {0.0, Pick(0, 3), Pick(0, 20), 228, "袁籍"},
      {0.99, Pick(0, 3), Pick(19, 20), 232, "蔡籍"},
      {Pick(2, 5), Pick(1, 3), Pick(5, 20), 230, "程籍"},
      {0.5, Pick(2, 3), Pick(0, 10), 230, "諸葛籍"},
      {0.5, Pick(2, 3), Pick(2, 10), 230, "夏侯籍"},
      {0.5, Pick(2, 3), Pick(3, 10), 230, "李籍"},
      {0.5, Pick(2, 3), Pick(9, 10), 230, "趙籍"},
  };
  for (const Case& c : cases) {
    SetUp();
    Clear(39);
    // No child of 孫権's among his officers (r1 = 0 is the other branch);
    // officer 30 孫瑜 drawn, not his child; no give-up.
    for (PersonId k = 30; k <= 39; ++k) slot(k).parentName.clear();
    random.Push({0.0, Pick(0, 10), 0.5, 0.5, c.r5, c.r6, c.r7});
    PushTheRest();
    SpawnPerson(*game, 39);
    EXPECT_EQ(random.left(), 0u) << c.name;
    EXPECT_EQ(slot(39).name, c.name);
    EXPECT_EQ(slot(39).birthYear, c.birthYear) << c.name;
    EXPECT_EQ(slot(39).parentName, "");
    EXPECT_TRUE(view.chronicle.empty());
  }
}

TEST_F(NewcomerTest, AnEmptyOfficerSlotDrawnForTheFatherMakesAStranger) {
  Clear(39);
  for (PersonId k = 30; k <= 39; ++k) slot(k).parentName.clear();
  // The slot being filled is drawn as the father: empty, so a stranger.
  random.Push({0.0, Pick(9, 10), 0.0, 0.5, 0.5, Pick(0, 3), Pick(1, 20)});
  PushTheRest();
  SpawnPerson(*game, 39);
  EXPECT_EQ(random.left(), 0u);
  EXPECT_EQ(slot(39).name, "呂籍");
  EXPECT_EQ(slot(39).parentName, "");
}

// The lord died without a successor: his slot is empty but keeps his name.
TEST_F(NewcomerTest, AFallenLordsNameStillFathersChildrenButHisOwnSlotWritesNoLine) {
  Clear(3);
  for (PersonId k = 30; k <= 39; ++k) Clear(k);
  random.Push({0.99, 0.5});
  PushTheRest();
  SpawnPerson(*game, 35);
  EXPECT_EQ(slot(35).name, "孫籍");
  EXPECT_EQ(view.chronicle, (Lines{"孫籍(孫権の子) 生"}));

  random.Push({0.99, 0.5, Pick(1, 150), 0.0, 0.0, 0.0, 0.0, 0.0});
  SpawnPerson(*game, 3);
  EXPECT_EQ(random.left(), 0u);
  EXPECT_EQ(slot(3).name, "孫延");
  EXPECT_EQ(slot(3).parentName, "孫権");
  EXPECT_EQ(view.chronicle.size(), 1u);
}

}  // namespace
}  // namespace tarnel::testing
