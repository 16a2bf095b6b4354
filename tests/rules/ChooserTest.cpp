/*
 * Tests the person chooser of the turn rules: which persons ListCandidates offers a lord or the
 * neutral side, how ChooserCaption lays out a name with politics and war, how PickRandomCandidate
 * maps a draw onto the list, and what request ChoosePerson hands to the view. Each test starts a
 * fresh game as lord 1, and draws and answers are queued on the fixture's random source and view
 * before the call that uses them.
 */
#include <gtest/gtest.h>

#include "support/GameFixture.h"
#include "turns/Chooser.h"

namespace tarnel::testing {
namespace {

class ChooserTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    StartAs(1, DrawFor(1));
  }
};

TEST_F(ChooserTest, LordFirstThenOfficersOfAgeInSlotOrder) {
  // Emptying slots 10..19 first leaves only the four set below, so the list shows the age cut
  // alone: 12 at 20 is in, 14 at 19 and the unborn 18 are out.
  for (PersonId s = 10; s <= 19; ++s) world().person(s).birthYear = 0;
  world().person(12).birthYear = 190;  // exactly 20
  world().person(14).birthYear = 191;  // 19
  world().person(17).birthYear = 150;
  world().person(18).birthYear = 212;  // born after this year
  EXPECT_EQ(ListCandidates(world(), 1), (std::vector<PersonId>{1, 12, 17}));
}

TEST_F(ChooserTest, NeutralCandidatesAreNobodyThenLordsAndGrownReserve) {
  // Reserve at 210: 司馬師 (208) is 2, the rest unborn; the three lords are listed.
  EXPECT_EQ(ListCandidates(world(), 0), (std::vector<PersonId>{0, 1, 2, 3}));
  world().year = 231;
  EXPECT_EQ(ListCandidates(world(), 0), (std::vector<PersonId>{0, 1, 2, 3, 5, 6}));
}

TEST_F(ChooserTest, CaptionsPadOrCutTheNameToThreeCharacters) {
  EXPECT_EQ(InJapanese(ChooserCaption(world().person(1))), "曹操\u3000\r\n政9 武7");
  EXPECT_EQ(InJapanese(ChooserCaption(world().person(21))), "諸葛亮\r\n政9 武8");
  EXPECT_EQ(InJapanese(ChooserCaption(world().person(0))), "\u3000\u3000\r\n政0 武0");
}

TEST_F(ChooserTest, RandomPickGivesEveryEntryAnEqualShare) {
  const auto list = ListCandidates(world(), 1);
  ASSERT_EQ(list.size(), 8u);  // 曹操 and seven officers of age (曹叡, 曹爽 are 10)
  for (std::size_t i = 0; i < list.size(); ++i) {
    // A draw of (i + 0.5)/8 sits in the middle of the i-th eighth, e.g. i = 3 gives 0.4375, so an
    // even split of the range must return list[3].
    random.Push((static_cast<double>(i) + 0.5) / static_cast<double>(list.size()));
    EXPECT_EQ(PickRandomCandidate(*game, 1), list[i]);
  }
}

TEST_F(ChooserTest, ChooserRequestCarriesPromptCancelAndGreyedEntries) {
  world().person(12).hasActed = 1;
  view.choices.push_back(12);
  EXPECT_EQ(ChoosePerson(*game, 1, Say(PhraseId::AskWhoActs), true), 12);
  const ChooserRequest& r = view.chooserRequests.back();
  EXPECT_EQ(r.prompt, "誰に実行させますか？");
  EXPECT_TRUE(r.cancellable);
  ASSERT_GE(r.entries.size(), 3u);
  EXPECT_EQ(r.entries[0].person, 1);
  EXPECT_FALSE(r.entries[0].greyed);
  // Slot 12 was marked as having acted before the call, so its entry must come back greyed while
  // the lord's first entry stays active.
  for (const auto& e : r.entries) {
    if (e.person == 12) {
      EXPECT_TRUE(e.greyed);
    }
  }
}

}  // namespace
}  // namespace tarnel::testing
