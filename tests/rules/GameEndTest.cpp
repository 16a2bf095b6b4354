/*
 * Tests how a game ends: the player's last province falling to a computer attack, unification by
 * the player, unification in the demo, and the export keys and their failure around these ends.
 * Each test starts its own game, queues the chooser answers, export answers and draws the end
 * needs, then checks the messages shown, the files written and the end the game reports; after an
 * end, further ticks and keys change nothing.
 */
#include <gtest/gtest.h>

#include "support/GameFixture.h"
#include "world/Screen.h"

namespace tarnel::testing {
namespace {

class GameEndTest : public GameFixture {
 protected:
  Province& at(ProvinceId p) { return world().province(p); }
  // Every province but 長安 (3) belongs to `lord`; 長安 is empty and neutral.
  void GiveAllButChangan(LordId lord) {
    // With 長安 unowned and empty, one won attack on it gives `lord` every province.
    for (ProvinceId p = 1; p <= kProvinces; ++p) at(p).owner = p == 3 ? 0 : lord;
  }
  std::vector<std::string> WithoutFirst(std::vector<std::string> v) {
    // The first message belongs to the attack, so only the end messages after it are compared.
    v.erase(v.begin());
    return v;
  }
};

TEST_F(GameEndTest, PlayersLastProvinceTakenMeansSurrenderThenGameOver) {
  StartAs(2, DrawFor(8));  // 曹操's 襄陽 (8) moves; the player's only province is 荊州 (10)
  at(8).soldiers = 50;
  at(8).food = 60;
  // The player's 荊州 has no soldiers left to hold it against 襄陽's 50.
  at(10).soldiers = 0;
  at(12).soldiers = 30;
  view.choices.push_back(20);  // 劉禅 defends
  // person, c, threshold, neighbour slot, attacker, r1, r2, r3, r4
  random.Push({0.0, 0.0, 0.0, 0.0, 0.0, 0.5, 0.5, 0.5, 0.9});
  game->ComputerTick();
  EXPECT_EQ(
      view.messageTexts(),
      (std::vector<std::string>{"曹操(曹操軍)が荊州 に攻め込みました",
                                "劉備 は降伏しました。国は滅びました・・・", "ゲームオーバー！"}));
  EXPECT_TRUE(view.messages.back().autoClose);
  EXPECT_EQ(view.messages.back().person, 0);
  // The view's end is called exactly once for the finished game.
  EXPECT_EQ(view.endCalls, 1);
  EXPECT_EQ(game->end(), GameEnd::Defeated);
  // Everything after the end is ignored.
  game->ComputerTick();
  game->PressKey(Key::F8, {});
  EXPECT_EQ(view.messages.size(), 3u);
}

TEST_F(GameEndTest, UnificationWithTheChronicleHiddenAsksNothing) {
  StartAs(1, DrawFor(2));
  GiveAllButChangan(1);
  view.choices.push_back(1);
  // defender (nobody), r1, r2, r3, r4, then three faces
  random.Push({0.0, 0.5, 0.5, 0.5, 0.5, 0.0, 0.0, 0.0});
  // Icons are numbered from 0, so icon 2 is province 3, 長安.
  game->PressProvinceIcon(2, MouseButton::Left);
  EXPECT_EQ(WithoutFirst(view.messageTexts()),
            (std::vector<std::string>{"曹操 は中国を統一しました", "おめでとうございます",
                                      "ようやく平和が訪れました", "曹操 様、万歳！！！"}));
  // The unification messages wait to be closed, unlike the defeat's game-over line.
  for (std::size_t i = 1; i < view.messages.size(); ++i) EXPECT_FALSE(view.messages[i].autoClose);
  EXPECT_EQ(view.exportQuestions, 0);
  EXPECT_TRUE(platform.written.empty());
  EXPECT_EQ(game->end(), GameEnd::Unified);
  EXPECT_EQ(view.endCalls, 1);
}

TEST_F(GameEndTest, UnificationWithTheChronicleShownOffersBothFiles) {
  StartAs(1, DrawFor(2));
  GiveAllButChangan(1);
  // Ctrl+L shows the chronicle, which is what makes the end ask about the files.
  game->PressKey(Key::L, {true, false, false});
  EXPECT_TRUE(view.chronicleVisible);
  view.choices.push_back(1);
  view.exportAnswers.push_back(true);
  random.Push({0.0, 0.5, 0.5, 0.5, 0.5, 0.0, 0.0, 0.0});
  game->PressProvinceIcon(2, MouseButton::Left);
  EXPECT_EQ(view.exportQuestions, 1);
  ASSERT_EQ(platform.written.size(), 2u);
  EXPECT_EQ(platform.written[0].first, "P2405171435.txt");
  EXPECT_EQ(platform.written[1].first, "D2405171435.txt");
  // The chronicle file holds exactly the lines ChronicleLines gives after the end.
  EXPECT_EQ(platform.written[0].second, ChronicleLines(*game));
}

TEST_F(GameEndTest, DemoUnificationHasTwoLinesAndAlwaysAsks) {
  StartAs(kDemoPlayer, DrawFor(2));
  GiveAllButChangan(1);
  // 洛陽 gets enough soldiers and food for the computer's march on 長安 picked by the draws below.
  at(2).soldiers = 40;
  at(2).food = 40;
  // person, c, threshold, neighbour slot 2 (長安), attacker, defender, r1..r4, faces
  random.Push({0.0, 0.0, 0.0, 0.5, 0.0, 0.0, 0.5, 0.5, 0.5, 0.5, 0.0, 0.0, 0.0});
  game->ComputerTick();
  ASSERT_GE(view.messages.size(), 2u);
  // In the demo the unification message gains a second line.
  EXPECT_EQ(view.messages[1].text, "曹操 は中国を統一しました。\r\n--デモモード終了--");
  EXPECT_EQ(view.exportQuestions, 1);
  EXPECT_TRUE(platform.written.empty());
  EXPECT_EQ(game->end(), GameEnd::Unified);
}

TEST_F(GameEndTest, ExportKeysNeedCtrlAlone) {
  StartAs(1, DrawFor(2));
  game->PressKey(Key::D, {true, true, false});
  game->PressKey(Key::P, {true, false, true});
  // L without Ctrl leaves the chronicle hidden.
  game->PressKey(Key::L, {false, false, false});
  EXPECT_TRUE(platform.written.empty());
  EXPECT_FALSE(view.chronicleVisible);
  game->PressKey(Key::D, {true, false, false});
  game->PressKey(Key::P, {true, false, false});
  ASSERT_EQ(platform.written.size(), 2u);
  // The roster file has all 33 lines, starting with the lord of slot 01.
  EXPECT_EQ(platform.written[0].second.size(), 33u);
  EXPECT_EQ(platform.written[0].second[0], "01曹操16097");
  EXPECT_EQ(platform.written[1].second, std::vector<std::string>{"*** 210 ***"});
}

TEST_F(GameEndTest, FailedExportIsShownAndTheGameGoesOn) {
  StartAs(1, DrawFor(2));
  platform.failWrites = true;
  game->PressKey(Key::D, {true, false, false});
  ASSERT_EQ(view.messages.size(), 1u);
  EXPECT_NE(view.messages[0].text.find("/game/D2405171435.txt"), std::string::npos);
  EXPECT_FALSE(game->ended());
  // The turn stays with province 2 after the failed write.
  EXPECT_EQ(world().currentProvince, 2);
}

}  // namespace
}  // namespace tarnel::testing
