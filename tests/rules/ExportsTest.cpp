/*
 * Tests the two text exports: RosterLines writing the 33 roster slots as lines, ExportFileName
 * naming a file from a letter and the local time, the Ctrl+D and Ctrl+P keys that write them, the
 * message shown when a write fails and OfferExports at the end of a game. Writes go to the
 * fixture's platform, which records each file name with its lines, or fails every write while
 * failWrites is set.
 */
#include <gtest/gtest.h>

#include <optional>

#include "ending/Exports.h"
#include "support/GameFixture.h"

namespace tarnel::testing {
namespace {

using Lines = std::vector<std::string>;

class ExportsTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    StartAs(1);
    // Start-up messages are dropped so the checks below see only what the exports show.
    view.messages.clear();
  }
};

TEST_F(ExportsTest, TheOpeningRosterLineByLine) {
  const Lines lines = RosterLines(world());
  ASSERT_EQ(lines.size(), 33u);
  // A lord line runs its numbers together, ending with 曹操's politics 9 and war 7, while officer
  // lines space their three numbers and end with the parent's name, empty when there is none.
  EXPECT_EQ(lines[0], "01曹操16097");
  EXPECT_EQ(lines[1], "10曹丕 175 7 7 曹操");
  EXPECT_EQ(lines[3], "12曹仁 168 5 7 ");
  EXPECT_EQ(lines[10], "19 0 0 0 ");
  EXPECT_EQ(lines[11], "02劉備16185");
  EXPECT_EQ(lines[12], "20劉禅 207 3 3 劉備");
  EXPECT_EQ(lines[22], "03孫権18275");
  EXPECT_EQ(lines[32], "39張昭 156 9 3 ");
}

TEST_F(ExportsTest, EmptiedSlotsShowTheirNameWithZerosAndASuccessorsParentFollowsTheWar) {
  Person& dead = world().person(15);
  dead.birthYear = dead.politics = dead.war = 0;
  Person& lord = world().person(1);
  // Copying officer 10 into the lord slot makes 曹丕 the lord; the line keeps his numbers and his 曹操
  // parent under slot 01.
  lord = world().person(10);
  const Lines lines = RosterLines(world());
  EXPECT_EQ(lines[6], "15夏侯淵 0 0 0 ");
  EXPECT_EQ(lines[0], "01曹丕17577曹操");
}

TEST_F(ExportsTest, FileNamesCarryTheDayNotTheMinuteTwice) {
  struct Case {
    char letter;
    LocalDateTime when;
    std::string name;
  };
  // The year keeps only its last two digits, so 2100 gives 00, followed by month, day, hour and
  // minute at two digits each.
  for (const Case& c : {Case{'D', {2024, 5, 17, 14, 35}, "D2405171435.txt"},
                        Case{'P', {2024, 5, 17, 14, 35}, "P2405171435.txt"},
                        Case{'D', {2024, 5, 18, 14, 35}, "D2405181435.txt"},
                        Case{'P', {2009, 1, 2, 3, 4}, "P0901020304.txt"},
                        Case{'D', {2100, 12, 31, 0, 0}, "D0012310000.txt"}})
    EXPECT_EQ(ExportFileName(c.letter, c.when), c.name);
}

TEST_F(ExportsTest, CtrlDAndCtrlPWriteTheRosterAndTheChronicle) {
  game->PressKey(Key::D, {true, false, false});
  game->PressKey(Key::P, {true, false, false});
  // Ctrl together with a second modifier writes nothing, so only the first two presses save files.
  game->PressKey(Key::D, {true, true, false});
  game->PressKey(Key::P, {true, false, true});
  ASSERT_EQ(platform.written.size(), 2u);
  EXPECT_EQ(platform.written[0].first, "D2405171435.txt");
  EXPECT_EQ(platform.written[0].second, RosterLines(world()));
  EXPECT_EQ(platform.written[1].first, "P2405171435.txt");
  EXPECT_EQ(platform.written[1].second, (Lines{"*** 210 ***"}));
  EXPECT_TRUE(view.messages.empty());  // a save that works says nothing
}

TEST_F(ExportsTest, AFailedSaveIsShownWithPathAndReasonAndTheGameGoesOn) {
  platform.failWrites = true;
  // The chronicle is copied so the test can show a failed write leaves it untouched.
  const auto chronicle = world().chronicle;
  game->PressKey(Key::P, {true, false, false});
  ASSERT_EQ(view.messages.size(), 1u);
  const ShownMessage& m = view.messages[0];
  EXPECT_EQ(
      m.text,
      "ファイルを保存できませんでした。\r\n書き込みできません\r\n保存先：/game/P2405171435.txt");
  EXPECT_EQ(m.person, 0);
  EXPECT_FALSE(m.autoClose);
  EXPECT_FALSE(game->ended());
  EXPECT_EQ(world().chronicle, chronicle);
  platform.failWrites = false;
  // Once writes work again the next export goes through, so the failure did not stop key handling.
  game->PressKey(Key::D, {true, false, false});
  EXPECT_EQ(platform.written.size(), 1u);
}

TEST_F(ExportsTest, TheOfferAtTheEndAsksOnlyWithTheChronicleShownOrInTheDemo) {
  struct Case {
    LordId player;
    bool chronicleShown;
    std::optional<bool> answer;  // nullopt: not asked
  };
  for (const Case& c : {Case{1, false, std::nullopt}, Case{1, true, true}, Case{1, true, false},
                        Case{kDemoPlayer, false, true}}) {
    platform.written.clear();
    view.exportQuestions = 0;
    world().playerLord = c.player;
    game->SetChronicleVisible(c.chronicleShown);
    if (c.answer) view.exportAnswers.push_back(*c.answer);
    OfferExports(*game);
    EXPECT_EQ(view.exportQuestions, c.answer ? 1 : 0);
    // A yes writes the chronicle file before the roster; no question, or a no, writes nothing.
    if (c.answer.value_or(false)) {
      ASSERT_EQ(platform.written.size(), 2u);
      EXPECT_EQ(platform.written[0].first, "P2405171435.txt");  // the chronicle first
      EXPECT_EQ(platform.written[1].first, "D2405171435.txt");
    } else {
      EXPECT_TRUE(platform.written.empty());
    }
  }
}

}  // namespace
}  // namespace tarnel::testing
