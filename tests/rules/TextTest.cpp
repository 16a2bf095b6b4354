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

// The tooltip is the province's name (two characters, a one-character
// name with a full-width space), "：", then the soldiers it shows; updating
// it says whether they changed.
TEST(TextTest, TooltipIsTheNameThenTheSoldiersItShows) {
  const struct {
    ProvinceId province;
    int shownBefore;
    int soldiers;
    std::string after;
    bool changed;
  } cases[] = {
      {1, 5, 5, "魏　：5", false},  {1, 5, 100, "魏　：100", true},
      {2, 100, 7, "洛陽：7", true}, {2, WorldState::kNoneShown, 0, "洛陽：0", true},
      {7, 20, 0, "呉　：0", true},  {3, 10, -3, "長安：-3", true},
  };
  for (const auto& c : cases) {
    WorldState w;
    w.shownSoldiers[std::size_t(c.province)] = c.shownBefore;
    w.province(c.province).soldiers = c.soldiers;
    EXPECT_EQ(UpdateShownSoldiers(w, c.province), c.changed) << c.after;
    EXPECT_EQ(ProvinceTooltip(c.province, w.shownSoldiers[std::size_t(c.province)]), c.after);
  }
  EXPECT_EQ(ProvinceTooltip(3, WorldState::kNoneShown), "長安：");
  EXPECT_EQ(ProvinceTooltip(14, 20), "予章：20");
  EXPECT_EQ(TrimmedProvinceName(7), "呉");
  EXPECT_EQ(ProvinceName(0), "");
}

// A tooltip is rewritten only when its soldiers changed since it was last
// shown; a copy of the world (a turn's snapshot) remembers that for
// itself, and soldiers loaded from elsewhere are always looked at.
TEST(TextTest, ATooltipIsRewrittenWhenItsOwnWorldsSoldiersChanged) {
  WorldState w;
  w.shownSoldiers[5] = 5;
  w.province(5).soldiers = 5;
  EXPECT_FALSE(UpdateShownSoldiers(w, 5));

  WorldState copy = w;
  copy.province(5).soldiers = 9;
  EXPECT_TRUE(UpdateShownSoldiers(copy, 5));
  EXPECT_EQ(ProvinceTooltip(5, copy.shownSoldiers[5]), "寿春：9");
  EXPECT_FALSE(UpdateShownSoldiers(w, 5));
  EXPECT_EQ(ProvinceTooltip(5, w.shownSoldiers[5]), "寿春：5");

  w = copy;
  w.province(5).soldiers = 5;
  EXPECT_TRUE(UpdateShownSoldiers(w, 5));
  EXPECT_EQ(ProvinceTooltip(5, w.shownSoldiers[5]), "寿春：5");

  WorldState loaded;
  loaded.shownSoldiers[5] = 3;
  loaded.province(5).soldiers = 5;
  EXPECT_TRUE(UpdateShownSoldiers(loaded, 5));
  EXPECT_EQ(ProvinceTooltip(5, loaded.shownSoldiers[5]), "寿春：5");
}

}  // namespace
}  // namespace tarnel::testing
