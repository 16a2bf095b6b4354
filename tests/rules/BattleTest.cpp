#include <gtest/gtest.h>

#include <random>

#include "support/GameFixture.h"
#include "war/Battle.h"
#include "world/WorldRules.h"

namespace tarnel::testing {
namespace {

// Lord 1 (the player) holds 洛陽 (2), whose neighbours are 魏 (1), 長安 (3,
// neutral) and 許昌 (4).
class BattleTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    StartAs(1, DrawFor(2));
  }
  Province& at(ProvinceId p) { return world().province(p); }
  // The player attacks `target` with `attacker`.
  void Attack(ProvinceId target, PersonId attacker, std::vector<double> draws) {
    world().targetProvince = target;
    view.choices.push_back(attacker);
    random.Push(draws);
    RunBattle(*game);
  }
};

TEST_F(BattleTest, EmptyNeutralProvinceFallsInOneExchange) {
  // defender pick (nobody), r1, r2, r3, r4
  Attack(3, 1, {0.1, 0.5, 0.5, 0.5, 0.5});
  EXPECT_EQ(view.bars.size(), 2u);
  EXPECT_EQ(view.bars.front(), std::make_pair(20, 0));  // Int(20000 / 1031) + 1
  EXPECT_EQ(view.bars.back(), std::make_pair(20, 0));
  EXPECT_EQ(at(3).owner, 1);
  EXPECT_EQ(at(3).soldiers, 10);
  EXPECT_EQ(at(2).soldiers, 10);
  EXPECT_EQ(at(2).food + at(3).food, 40);  // 30 − 20 paid, pooled with 30
  EXPECT_EQ(at(3).food, 20);
  EXPECT_EQ(at(3).town, 36);
  EXPECT_EQ(at(3).farmland, 20);  // 18 raised to 20
  EXPECT_EQ(view.messageTexts(), std::vector<std::string>{"曹操(曹操軍)が長安 に攻め込みました"});
  EXPECT_EQ(view.chronicle.back(), "曹操(曹操軍) 長安 を攻略する");
  EXPECT_EQ(view.captions[0], "曹操(曹操軍)");
  EXPECT_EQ(view.captions[1], "(軍)");
  EXPECT_EQ(view.captionColors[1], Rgb(255, 255, 255));
  EXPECT_EQ(view.attackedProvince, "長安");
  EXPECT_EQ(view.tooltips[3], "長安：10");
  EXPECT_EQ(view.paints.back(), std::make_pair(3, Rgb(0, 0, 255)));
  EXPECT_EQ(world().person(1).hasActed, 1);
  EXPECT_EQ(random.left(), 0u);
}

TEST_F(BattleTest, HitsAndLimitFollowTheFormulas) {
  // 許昌 (lord 1 too in the opening) becomes lord 3's, town 100: hitA is 1.
  at(4).owner = 3;
  at(4).town = 100;
  at(4).soldiers = 20;
  // r2 = 0 makes hitD 1; r3 = 0 makes the limit 1000: 1001 exchanges.
  Attack(4, 18, {0.0, 0.9, 0.0, 0.0});
  EXPECT_EQ(at(4).soldiers, 18);  // 20000 − 1001
  EXPECT_EQ(at(2).soldiers, 18);
  EXPECT_EQ(view.bars.size(), 1002u);
  EXPECT_EQ(at(4).owner, 3);
  EXPECT_EQ(at(4).town, 90);
}

TEST_F(BattleTest, ScaleFollowsTheDefendersProvinceCount) {
  world().province(10).owner = 2;
  EXPECT_EQ(BattleScale(world(), 10), 50);
  at(9).owner = 2;
  EXPECT_EQ(BattleScale(world(), 10), 75);
  EXPECT_EQ(BattleScale(world(), 3), 100);
}

TEST_F(BattleTest, BothSidesWipedOutMeansNoConquestAndNoEndTest) {
  at(4).owner = 3;
  at(4).soldiers = 1;
  at(2).soldiers = 1;
  at(2).food = 1;
  // Huge hits on both sides: r1, r2 near 1 with strong persons.
  Attack(4, 18, {0.0, 0.999, 0.999, 0.5});
  EXPECT_EQ(at(2).soldiers, 0);
  EXPECT_EQ(at(4).soldiers, 0);
  EXPECT_EQ(at(4).owner, 3);
  EXPECT_TRUE(view.paints.size() == 14u) << "no repaint after a lost attack";
}

TEST_F(BattleTest, AttackerBelowOneThousandthAtTheLimitEndsWithNothing) {
  at(4).owner = 3;
  at(4).soldiers = 1;
  at(4).armament = 0;
  at(4).training = 0;
  at(2).soldiers = 1;
  // hitA = 1, hitD = 1: after the 1001 exchanges neither side is wiped out.
  world().person(1).war = 0;
  Attack(4, 1, {0.0, 0.0, 0.0, 0.0});
  EXPECT_EQ(at(2).soldiers, 0);
  EXPECT_EQ(at(4).soldiers, 0);
  EXPECT_EQ(at(4).owner, 3);
}

TEST_F(BattleTest, AWeakOfficerWhoLosesIsAlwaysSlain) {
  at(4).owner = 3;
  at(4).soldiers = 0;
  world().person(33).war = 2;  // 諸葛瑾 defends
  const auto lord3Candidates = 8.0;  // 孫権 and seven officers of age
  Attack(4, 18, {(4 + 0.5) / lord3Candidates, 0.5, 0.5, 0.5, 0.99});
  ASSERT_EQ(world().defendingPerson, 33);
  ASSERT_EQ(view.messages.size(), 2u);
  EXPECT_EQ(view.messages[1].text, "諸葛瑾(孫権軍) は敗れ、張遼(曹操軍) に斬られました");
  EXPECT_EQ(view.messages[1].person, 33);
  const auto n = view.chronicle.size();
  EXPECT_EQ(view.chronicle[n - 2], view.messages[1].text);
  EXPECT_EQ(view.chronicle[n - 1], "張遼(曹操軍) 許昌 を攻略する");
  EXPECT_EQ(world().person(33).name, "諸葛瑾");
  EXPECT_EQ(world().person(33).birthYear, 0);
  EXPECT_TRUE(world().person(33).portrait.isBlank());
  EXPECT_EQ(at(4).owner, 1);
}

TEST_F(BattleTest, LordsAndReserveAreNeverSlain) {
  at(4).owner = 3;
  at(4).soldiers = 0;
  world().person(3).war = 0;
  Attack(4, 18, {0.01, 0.5, 0.5, 0.5, 0.0});
  ASSERT_EQ(world().defendingPerson, 3);
  EXPECT_EQ(view.messages.size(), 1u);
  EXPECT_EQ(world().person(3).birthYear, 182);
}

TEST_F(BattleTest, CancelledAttackSpendsNothing) {
  world().targetProvince = 3;
  view.choices.push_back(0);
  RunBattle(*game);
  EXPECT_EQ(world().actingPerson, 0);
  EXPECT_EQ(at(2).food, 30);
  EXPECT_EQ(view.captions[0], "");
  EXPECT_TRUE(game->commandButtons()[0]);
  EXPECT_TRUE(view.messages.empty());
}

TEST_F(BattleTest, ThePlayerMustChooseADefender) {
  // 荊州 (lord 2) attacks the player's 襄陽 (8).
  Reset();
  StartAs(1, DrawFor(10));
  world().targetProvince = 8;
  view.choices = {0, 0, 12};
  random.Push({0.0, 0.5, 0.5, 0.5});
  RunBattle(*game);
  EXPECT_EQ(view.chooserRequests.size(), 3u);
  EXPECT_FALSE(view.chooserRequests[0].cancellable);
  EXPECT_EQ(view.chooserRequests[0].prompt, "誰に防戦せますか？");
  EXPECT_EQ(world().defendingPerson, 12);
}

TEST_F(BattleTest, ActedPersonsFightAtHalfWarRoundedUp) {
  // With hasActed, war 7 fights as 4: visible in the attack hit.
  at(4).owner = 3;
  at(4).town = 0;
  at(4).soldiers = 100;
  at(2).soldiers = 100;
  at(2).food = 100;
  at(2).armament = 0;
  at(2).training = 0;
  world().person(1).hasActed = 1;  // war 7 → 4: hitA = 1 + Int(0.999 × 24 / 10) = 3
  Attack(4, 1, {0.0, 0.999, 0.0, 0.0});
  EXPECT_EQ(at(4).soldiers, (100000 - 3 * 1001) / 1000);
}

// Everything a battle can change, for comparing two battles.
std::string Outcome(const WorldState& w) {
  std::string out;
  for (ProvinceId p = 1; p <= kProvinces; ++p) {
    const Province& x = w.province(p);
    for (int v : {x.owner, x.farmland, x.town, x.food, x.soldiers}) out += std::to_string(v) + ",";
  }
  for (PersonId s = 0; s < kPersonSlots; ++s)
    out += std::to_string(w.person(s).birthYear) + "/" + std::to_string(w.person(s).hasActed) + ",";
  return out + std::to_string(w.battleScale);
}

// A view that draws no bars is spared the exchanges one by one; the battle
// must come out exactly the same, also in the corners: an empty defender,
// both sides falling in one exchange, the limit running out, hits of 1.
TEST_F(BattleTest, WithoutBarsTheBattleComesOutTheSame) {
  std::mt19937 cases(13);
  auto uniform = [&cases](int lo, int hi) {
    return std::uniform_int_distribution<int>(lo, hi)(cases);
  };
  for (int i = 0; i < 400; ++i) {
    const LordId defenderLord = uniform(0, 3) == 0 ? 0 : 3;
    const int attackers = uniform(1, 100);
    const int defenders = i % 5 == 0 ? uniform(0, 1) : uniform(0, 100);
    const int town = i % 7 == 0 ? 100 : uniform(0, 100);
    const int armament = uniform(0, 100), training = uniform(0, 100);
    std::vector<double> draws = {0.3};  // the defender
    // r1, r2, r3, r4; every third case at the extremes 0 and 0.999
    for (int d = 0; d < 4; ++d)
      draws.push_back(i % 3 == 0 ? uniform(0, 1) * 0.999 : uniform(0, 999) / 1000.0);
    std::string outcomes[2];
    for (bool drawsBars : {true, false}) {
      Reset();
      StartAs(1, DrawFor(2));
      view.drawsBattleBars = drawsBars;
      at(4).owner = defenderLord;
      at(4).soldiers = defenders;
      at(4).town = town;
      at(4).armament = armament;
      at(2).soldiers = attackers;
      at(2).food = 100;
      at(2).training = training;
      Attack(4, 18, draws);
      outcomes[drawsBars] = Outcome(world());
      if (!drawsBars) {
        EXPECT_TRUE(view.bars.empty());
      }
    }
    ASSERT_EQ(outcomes[0], outcomes[1])
        << "case " << i << ": " << attackers << " against " << defenders << ", town " << town;
  }
}

// A view that reads no texts (the simulator's) is told every message, chooser
// and caption with its text left empty, and sees the same battle; the
// chronicle is written in full all the same.
TEST_F(BattleTest, AViewThatReadsNoTextsGetsThemEmptyAndTheSameBattle) {
  struct Seen {
    std::string outcome;
    std::vector<std::string> chronicle;
    std::vector<PersonId> messagesOf;
    std::vector<std::vector<PersonId>> choosers;
  } seen[2];
  for (bool reads : {true, false}) {
    Reset();
    StartAs(1, DrawFor(2));
    view.readsTexts = reads;
    at(4).owner = 3;
    at(4).soldiers = 30;
    at(2).soldiers = 90;
    at(2).food = 100;
    Attack(4, 18, {0.3, 0.9, 0.9, 0.9, 0.9});
    Seen& s = seen[reads];
    s.outcome = Outcome(world());
    s.chronicle = view.chronicle;
    for (const auto& m : view.messages) {
      s.messagesOf.push_back(m.person);
      EXPECT_EQ(m.text.empty(), !reads) << m.text;
    }
    for (const ChooserRequest& r : view.chooserRequests) {
      EXPECT_EQ(r.prompt.empty(), !reads) << r.prompt;
      s.choosers.emplace_back();
      for (const ChooserEntry& e : r.entries) {
        s.choosers.back().push_back(e.person);
        EXPECT_EQ(e.caption.empty(), !reads) << e.caption;
      }
    }
    for (const std::string& caption : view.captions) EXPECT_EQ(caption.empty(), !reads) << caption;
  }
  EXPECT_FALSE(seen[false].messagesOf.empty());
  EXPECT_FALSE(seen[false].choosers.empty());
  EXPECT_EQ(seen[false].outcome, seen[true].outcome);
  EXPECT_EQ(seen[false].chronicle, seen[true].chronicle);
  EXPECT_EQ(seen[false].messagesOf, seen[true].messagesOf);
  EXPECT_EQ(seen[false].choosers, seen[true].choosers);
}

TEST(BarWidthTest, DivisorIs1031) {
  EXPECT_EQ(BarWidth(0), 0);
  EXPECT_EQ(BarWidth(1), 1);
  EXPECT_EQ(BarWidth(5000), 5);
  EXPECT_EQ(BarWidth(100000), 97);
}

}  // namespace
}  // namespace tarnel::testing
