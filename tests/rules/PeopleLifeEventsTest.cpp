/*
 * Tests RunLifeEvent on a game started for lord 1 and fixed at year 230, so that a birth year maps
 * straight to an age. An empty slot may call SpawnPerson, depending on one draw. A dead officer of
 * lord 1 is refilled from the reserve, while other lords' officers stay empty. A dead lord passes
 * to his eldest child, else to his best officer, else his faction falls, and for the player's lord
 * that ends the program. Each test compares the messages shown, the chronicle lines and the
 * changed slots and provinces against exact expected values.
 */
#include <gtest/gtest.h>

#include "people/LifeEvents.h"
#include "support/GameFixture.h"
#include "world/WorldRules.h"

namespace tarnel::testing {
namespace {

// The colour a fallen faction's provinces are painted.
const Rgb kWhite(255, 255, 255);
using Shown = std::vector<std::pair<std::string, PersonId>>;
using Lines = std::vector<std::string>;

// A started game for lord 1 in 230, with the start-up cleared from the view.
class LifeEventTest : public GameFixture {
 protected:
  // Clearing the view after StartAs leaves only the event's own output to compare. Looping tests
  // call SetUp again so that each case starts from a fresh game.
  void SetUp() override {
    GameFixture::SetUp();
    StartAs(1);
    world().year = 230;
    view.messages.clear();
    view.chronicle.clear();
    view.paints.clear();
  }
  Person& slot(PersonId id) { return world().person(id); }
  // The portrait the test assets give roster slot id, used to check that a face moved along with
  // its person.
  static Picture RosterFace(PersonId id) { return TestAssets().rosterPortraits[std::size_t(id)]; }
  // Lord L's officers sit in slots L*10 to L*10+9, so lord 2 has slots 20 to 29. Zeroing the birth
  // year, abilities and parent empties a slot but leaves its name and portrait.
  void EmptyOfficersOf(LordId lord) {
    for (PersonId k = lord * 10; k <= lord * 10 + 9; ++k) {
      Person& p = slot(k);
      p.birthYear = p.war = p.politics = 0;
      p.parentName.clear();
    }
  }
  // Clears slots 4 to 9, the reserve that lord 1's dead officers are refilled from.
  void EmptyReserve() {
    for (PersonId k = 4; k <= 9; ++k) slot(k).birthYear = 0;
  }
  // Every message must close by itself; a failing one reports its text.
  Shown shown() const {
    Shown out;
    for (const auto& m : view.messages) {
      EXPECT_TRUE(m.autoClose) << m.text;
      out.emplace_back(m.text, m.person);
    }
    return out;
  }
  // The face check is optional because a fallen lord's slot keeps his portrait.
  void ExpectEmptyWithName(PersonId id, const std::string& name, bool blankFace) {
    const Person& p = slot(id);
    EXPECT_EQ(p.name, name) << "slot " << id;
    EXPECT_EQ(p.birthYear, 0);
    EXPECT_EQ(p.war, 0);
    EXPECT_EQ(p.politics, 0);
    EXPECT_EQ(p.hasActed, 0);
    EXPECT_EQ(p.parentName, "");
    if (blankFace) {
      EXPECT_TRUE(p.portrait.isBlank()) << "slot " << id;
    }
  }
};

// Only the middle third of the first draw spawns: 0.34 and 0.66 do, while 0.33 (below 1/3) and
// 0.67 (at least 2/3) do not.
TEST_F(LifeEventTest, AnEmptySlotCallsForANewcomerOnlyWhenTheDrawGivesOne) {
  EmptyOfficersOf(1);
  slot(10).birthYear = 175;  // the officer the newcomer's draw lands on
  for (double r : {0.0, 0.33, 0.34, 0.66, 0.67, 0.99}) {
    random = ScriptedRandom({r});
    const bool spawns = r >= 1.0 / 3 && r < 2.0 / 3;
    // SpawnPerson's own draws: officer branch, not his child, a stranger who gives up.
    if (spawns) random.Push({0.0, 0.0, 0.5, 0.0});
    RunLifeEvent(*game, 19);
    // No draw is left over, so the non-spawning cases take exactly one draw and the spawning ones
    // take all five.
    EXPECT_EQ(random.left(), 0u) << r;
    // The stranger gives up in every case, so slot 19 stays empty and nothing is shown or written.
    EXPECT_EQ(slot(19).birthYear, 0) << r;
  }
  EXPECT_TRUE(view.messages.empty());
  EXPECT_TRUE(view.chronicle.empty());
}

// Slot 13 is lord 1's officer. Reserve 5 (age 22) is skipped and reserve 6 (age 230-215 = 15)
// moves in with its name, abilities, parent and face, and the reserve slot is emptied with its
// name kept.
TEST_F(LifeEventTest, AnOfficerOfLordOneIsReplacedByTheFirstReserveAgedThirteenToNineteen) {
  EmptyReserve();
  slot(5).birthYear = 208;  // 22: too old
  slot(6).birthYear = 215;  // 15: joins
  slot(6).hasActed = 1;
  slot(13).hasActed = 1;
  RunLifeEvent(*game, 13);

  EXPECT_EQ(shown(), (Shown{{"曹真(曹操 配下) 死す", 13}}));
  EXPECT_EQ(view.chronicle, (Lines{"曹真(曹操 配下) 死す"}));
  const Person& joined = slot(13);
  EXPECT_EQ(joined.name, "司馬昭");
  EXPECT_EQ(joined.birthYear, 215);
  EXPECT_EQ(joined.politics, 9);
  EXPECT_EQ(joined.war, 7);
  EXPECT_EQ(joined.parentName, "司馬懿");
  EXPECT_EQ(joined.hasActed, 1);  // carried over, not the dead officer's
  EXPECT_EQ(joined.portrait, RosterFace(6));
  ExpectEmptyWithName(6, "司馬昭", true);
  EXPECT_EQ(slot(5).birthYear, 208);
  EXPECT_EQ(random.drawn(), 1u);  // the start's draw only
}

// Slot 27 belongs to lord 2, so the eligible reserve 6 (age 15) stays where it is.
TEST_F(LifeEventTest, OfficersOfOtherLordsStayEmptyAndKeepTheirName) {
  EmptyReserve();
  slot(6).birthYear = 215;
  RunLifeEvent(*game, 27);
  EXPECT_EQ(shown(), (Shown{{"関興(劉備 配下) 死す", 27}}));
  EXPECT_EQ(view.chronicle, (Lines{"関興(劉備 配下) 死す"}));
  ExpectEmptyWithName(27, "関興", true);
  EXPECT_EQ(slot(6).birthYear, 215);
}

TEST_F(LifeEventTest, OnlyReserveAgesThirteenToNineteenJoin) {
  // The birth year is 230 - age, so 13 and 19 are the inclusive bounds and 12 and 20 fall outside.
  for (auto [age, joins] : {std::pair{12, false}, {13, true}, {19, true}, {20, false}}) {
    SetUp();
    EmptyReserve();
    slot(8).birthYear = 230 - age;
    RunLifeEvent(*game, 17);
    EXPECT_EQ(slot(17).birthYear != 0, joins) << "age " << age;
    EXPECT_EQ(slot(8).birthYear == 0, joins) << "age " << age;
  }
}

// In case 1, slot 15 (born 195) is older than slot 12 (born 200). In case 2 the tie goes to the
// lower slot, 12. In case 3, born 230 beats born 231.
TEST_F(LifeEventTest, TheEldestChildSucceedsTheLowestSlotOnATie) {
  struct Case {
    int born12, born15;
    PersonId heir;
  };
  for (const Case c : {Case{200, 195, 15}, Case{200, 200, 12}, Case{230, 231, 12}}) {
    SetUp();
    for (PersonId k = 10; k <= 19; ++k) slot(k).parentName.clear();
    slot(12).parentName = slot(15).parentName = "曹操";
    slot(12).birthYear = c.born12;
    slot(15).birthYear = c.born15;
    // Copied before the event, because the event empties the heir's slot.
    const Person heir = slot(c.heir);
    RunLifeEvent(*game, 1);

    const std::string succeeded = heir.name + "(曹操 の子) が継ぎました";
    // The shown death message carries trailing dots and the chronicle line does not.
    EXPECT_EQ(shown(), (Shown{{"曹操 死す・・・", 1}, {succeeded, c.heir}}));
    EXPECT_EQ(view.chronicle, (Lines{"曹操 死す", succeeded}));
    EXPECT_EQ(slot(1).name, heir.name);
    EXPECT_EQ(slot(1).birthYear, heir.birthYear);
    EXPECT_EQ(slot(1).parentName, "曹操");
    EXPECT_EQ(slot(1).portrait, RosterFace(c.heir));
    ExpectEmptyWithName(c.heir, heir.name, true);
    // The heir takes over slot 1, so the player keeps lord 1 and the game goes on.
    EXPECT_EQ(world().playerLord, 1);
    EXPECT_FALSE(game->ended());
  }
}

// The candidate score is war plus politics. Case 1: 関羽 scores 9, so 諸葛亮 (12) stays the heir. Case
// 2: 劉封 scores 11 + 7 = 18 > 12 and takes over. Case 3: 劉封 scores 5 + 7 = 12, which does not beat
// 12, so a tie keeps the earlier choice.
TEST_F(LifeEventTest, TheBestOfficerIsChosenWithTheSurnameBonusOnTheCandidatesSideOnly) {
  struct Case {
    std::string name22;
    int sum22;
    PersonId heir;
  };
  // 劉禅 (same first character as 劉備) scores 10 + 7; 諸葛亮 12 replaces him,
  // since the current choice counts without its bonus.
  for (const Case& c : {Case{"関羽", 9, 21}, Case{"劉封", 11, 22}, Case{"劉封", 5, 21}}) {
    SetUp();
    EmptyOfficersOf(2);
    // Splits sum into war and politics; 11 becomes 5 and 6.
    auto put = [&](PersonId k, std::string name, int sum) {
      slot(k).name = std::move(name);
      slot(k).birthYear = 190;
      slot(k).war = sum / 2;
      slot(k).politics = sum - sum / 2;
    };
    put(20, "劉禅", 10);
    put(21, "諸葛亮", 12);
    put(22, c.name22, c.sum22);
    const std::string name = slot(c.heir).name;
    RunLifeEvent(*game, 2);
    EXPECT_EQ(shown(),
              (Shown{{"劉備 死す・・・", 2}, {"配下の " + name + " が継ぎました", c.heir}}))
        << c.name22 << c.sum22;
    EXPECT_EQ(view.chronicle, (Lines{"劉備 死す", "配下の " + name + " が継ぎました"}));
    EXPECT_EQ(slot(2).name, name);
    EXPECT_EQ(slot(2).birthYear, 190);
    ExpectEmptyWithName(c.heir, name, true);
  }
}

// Lord 3 has no heir. His four provinces lose their owner and their soldiers, armament and
// training, but keep farmland, town, food, gold and the moved flag. Neighbouring province 10 stays
// with lord 2.
TEST_F(LifeEventTest, AComputerLordWithoutSuccessorTakesHisFactionDown) {
  EmptyOfficersOf(3);
  const auto before = world().provinces;
  RunLifeEvent(*game, 3);

  EXPECT_EQ(shown(), (Shown{{"孫権 死す・・・", 3}, {"後継者が誰もいません・・・", 0}}));
  EXPECT_EQ(view.chronicle, (Lines{"孫権 死す", "後継者が誰もいません・・・"}));
  const std::vector<std::pair<ProvinceId, Rgb>> paints = {
      {6, kWhite}, {7, kWhite}, {9, kWhite}, {14, kWhite}};
  EXPECT_EQ(view.paints, paints);
  for (ProvinceId p : {6, 7, 9, 14}) {
    const Province& now = world().province(p);
    EXPECT_EQ(now.owner, 0);
    EXPECT_EQ(now.soldiers + now.armament + now.training, 0);
    EXPECT_EQ(now.farmland, before[std::size_t(p)].farmland);
    EXPECT_EQ(now.town, before[std::size_t(p)].town);
    EXPECT_EQ(now.food, before[std::size_t(p)].food);
    EXPECT_EQ(now.gold, before[std::size_t(p)].gold);
    EXPECT_EQ(now.hasMoved, before[std::size_t(p)].hasMoved);
  }
  // Each freed province's tooltip now shows its name with a count of 0.
  EXPECT_EQ(view.tooltips[6], "会稽：0");
  EXPECT_EQ(view.tooltips[7], "呉　：0");
  EXPECT_EQ(world().province(10).owner, 2);
  ExpectEmptyWithName(3, "孫権", false);
  EXPECT_EQ(slot(3).portrait, RosterFace(3));  // the fallen lord's face stays
  EXPECT_FALSE(game->ended());
}

// For the player's lord the fall adds a third message carrying the year and name, then throws
// ProgramEnded. The end is recorded once, no export is offered and nothing is written.
TEST_F(LifeEventTest, ThePlayersLordWithoutSuccessorEndsTheProgramWithoutExports) {
  EmptyOfficersOf(1);
  game->SetChronicleVisible(true);
  EXPECT_THROW(RunLifeEvent(*game, 1), ProgramEnded);

  EXPECT_EQ(
      shown(),
      (Shown{{"曹操 死す・・・", 1}, {"後継者が誰もいません・・・", 0}, {"230曹操は滅亡した", 1}}));
  EXPECT_EQ(view.chronicle,
            (Lines{"曹操 死す", "後継者が誰もいません・・・", "230曹操は滅亡した"}));
  EXPECT_EQ(view.paints.size(), 5u);  // 魏, 洛陽, 許昌, 寿春, 襄陽 turned white
  EXPECT_EQ(CountProvincesOf(world(), 1), 0);
  EXPECT_EQ(game->end(), GameEnd::FactionFell);
  EXPECT_EQ(view.endCalls, 1);
  EXPECT_EQ(view.exportQuestions, 0);
  EXPECT_TRUE(platform.written.empty());
}

}  // namespace
}  // namespace tarnel::testing
