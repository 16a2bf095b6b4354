#include <gtest/gtest.h>

#include "world/Text.h"
#include "world/WorldRules.h"

namespace tarnel::testing {
namespace {

// Counted in characters, never bytes: CJK names, the full-width space,
// ASCII digits, and texts cut inside a character or holding a stray byte.
TEST(TextTest, CountsAndCutsByCharacters) {
  const std::string cut = std::string("魏") + "\xE3\x80";  // a full-width space cut short
  const std::string stray =
      "a\x80"
      "b";
  const struct {
    std::string s;
    std::size_t length;
    std::string left2, char3, dropLast, noSpaces;
  } cases[] = {
      {"", 0, "", "", "", ""},
      {"魏　：5", 4, "魏　", "：", "魏　：", "魏：5"},
      {"洛陽：100", 6, "洛陽", "：", "洛陽：10", "洛陽：100"},
      {"ab", 2, "ab", "", "a", "ab"},
      {cut, 2, cut, "", "魏", cut},
      {stray, 3, "a\x80", "b", "a\x80", stray},
      {"　　曹", 3, "　　", "曹", "　　", "曹"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(text::Length(c.s), c.length) << c.s;
    EXPECT_EQ(text::Left(c.s, 2), c.left2) << c.s;
    EXPECT_EQ(text::BytesOfFirst(c.s, 2), c.left2.size()) << c.s;
    EXPECT_EQ(text::CharAt(c.s, 3), c.char3) << c.s;
    EXPECT_EQ(text::DropLast(c.s), c.dropLast) << c.s;
    EXPECT_EQ(text::WithoutFullWidthSpaces(c.s), c.noSpaces) << c.s;
    EXPECT_EQ(text::CharAt(c.s, 0), "") << c.s;
    EXPECT_EQ(text::Chars(c.s).size(), c.length) << c.s;
  }
}

// The tooltip keeps its first three characters and takes the soldiers
// after them, whatever stood there; it says whether the text changed.
TEST(TextTest, TooltipTakesTheSoldiersAfterItsFirstThreeCharacters) {
  const struct {
    std::string before;
    int soldiers;
    std::string after;
    bool changed;
  } cases[] = {
      {"魏　：5", 5, "魏　：5", false},  {"魏　：5", 100, "魏　：100", true},
      {"洛陽：100", 7, "洛陽：7", true}, {"洛陽：", 0, "洛陽：0", true},
      {"ab", 12, "ab12", true},          {"長安：10", -3, "長安：-3", true},
  };
  for (const auto& c : cases) {
    WorldState w;
    w.tooltips[5] = c.before;
    w.province(5).soldiers = c.soldiers;
    EXPECT_EQ(TooltipWithSoldiers(w, 5), c.after) << c.before;
    EXPECT_EQ(RewriteTooltipSoldiers(w, 5), c.changed) << c.before;
    EXPECT_EQ(w.tooltips[5], c.after) << c.before;
  }
}

// A tooltip is rewritten only when its soldiers changed since it was last
// looked at; a copy of the world (a turn's snapshot) remembers that for
// itself, and a tooltip loaded from elsewhere is always looked at.
TEST(TextTest, ATooltipIsRewrittenWhenItsOwnWorldsSoldiersChanged) {
  WorldState w;
  w.tooltips[5] = "魏　：5";
  w.province(5).soldiers = 5;
  EXPECT_FALSE(RewriteTooltipSoldiers(w, 5));

  WorldState copy = w;
  copy.province(5).soldiers = 9;
  EXPECT_TRUE(RewriteTooltipSoldiers(copy, 5));
  EXPECT_EQ(copy.tooltips[5], "魏　：9");
  EXPECT_FALSE(RewriteTooltipSoldiers(w, 5));
  EXPECT_EQ(w.tooltips[5], "魏　：5");

  w = copy;
  w.province(5).soldiers = 5;
  EXPECT_TRUE(RewriteTooltipSoldiers(w, 5));
  EXPECT_EQ(w.tooltips[5], "魏　：5");

  WorldState loaded;
  loaded.tooltips[5] = "魏　：3";
  loaded.province(5).soldiers = 5;
  EXPECT_TRUE(RewriteTooltipSoldiers(loaded, 5));
  EXPECT_EQ(loaded.tooltips[5], "魏　：5");
}

}  // namespace
}  // namespace tarnel::testing
