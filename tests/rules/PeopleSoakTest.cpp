// Whole demo games with the game's own draws, checking after every turn
// that the person slots stay sound, and counting what the years brought.
// TARNEL_SOAK_GAMES sets how many games are played (default 60),
// TARNEL_SOAK_FIRST_SEED the first seed (default 1000); the same seed
// replays the game in tarnel-sim --seed N --trace.

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <iostream>
#include <set>
#include <vector>

#include "support/GameFixture.h"
#include "world/Text.h"

namespace tarnel::testing {
namespace {

// The size check comes first, so a shorter string is rejected instead of computing a wrapped
// offset.
bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}
// rfind starting at position 0 can only match at the very start.
bool StartsWith(const std::string& s, const std::string& head) { return s.rfind(head, 0) == 0; }

// Counters summed over all games; a copy taken before each game shows which counters that game
// raised.
struct Tally {
  long long games = 0, years = 0, turns = 0;
  long long officerDeaths = 0, lordDeaths = 0, childSuccessions = 0, officerSuccessions = 0;
  long long falls = 0, lordsChildren = 0, comingOfAge = 0, newcomers = 0;
  std::array<long long, 10> abilities{};  // newcomers' war and politics
  std::array<long long, 5> strangerAge{};  // 0 = two years ahead .. 4 = two years old
};

// A view that keeps nothing but checks and counts.
class SoakView : public FakeView {
 public:
  // Must be set before the game's first callback, because Fail and Check read it.
  const Game* game = nullptr;
  Tally* tally = nullptr;
  // Holds the first failure only; the game loop stops as soon as this is non-empty.
  std::string broken;
  // The last message shown, checked against the next chronicle line and then cleared.
  std::string lastMessage;
  // Each slot's name and birth year as they were at the previous turn's marker.
  std::array<std::string, kPersonSlots> names{};
  std::array<int, kPersonSlots> born{};
  bool primed = false;  // the opening roster is no newcomer

  // Only counts: each message kind is recognised by its ending or start.
  void ShowMessage(const std::string& text, PersonId, const Picture&, bool) override {
    lastMessage = text;
    if (EndsWith(text, "配下) 死す")) ++tally->officerDeaths;
    if (EndsWith(text, " 死す・・・")) ++tally->lordDeaths;
    if (EndsWith(text, "の子) が継ぎました")) ++tally->childSuccessions;
    if (StartsWith(text, "配下の ") && EndsWith(text, " が継ぎました")) ++tally->officerSuccessions;
    if (text == "後継者が誰もいません・・・") ++tally->falls;
    if (EndsWith(text, " の配下に加わりました")) ++tally->comingOfAge;
  }
  // Stripping 9 bytes removes the three UTF-8 dots and keeps the space, so a lord's death message
  // must match its chronicle line without the dots.
  void AppendChronicleLine(const std::string& line) override {
    if (EndsWith(line, "の子) 生")) ++tally->lordsChildren;
    if (StartsWith(line, "*** ")) ++tally->years;
    // A lord's death is written without the dots; every other event as shown.
    const std::string expected = EndsWith(lastMessage, " 死す・・・")
                                     ? lastMessage.substr(0, lastMessage.size() - 9)
                                     : lastMessage;
    // Only deaths, successions and falls must be echoed word for word; lines after other messages
    // are not compared.
    if (EndsWith(lastMessage, "死す・・・") || EndsWith(lastMessage, "が継ぎました") ||
        EndsWith(lastMessage, "配下) 死す") || lastMessage == "後継者が誰もいません・・・")
      if (line != expected)
        Fail("chronicle \"" + line + "\" after message \"" + lastMessage + "\"");
    // Clearing stops a later line from being matched against an older message.
    lastMessage.clear();
    Check();
  }
  // Fires once per turn: counts the turn, then newcomers since the last marker, then checks the
  // slots.
  void MoveMarker(ProvinceId) override {
    ++tally->turns;
    CountNewcomers();
    Check();
  }

 private:
  // Keeps only the first failure, tagged with the year it happened.
  void Fail(const std::string& why) {
    if (broken.empty()) broken = why + " in " + std::to_string(game->world().year);
  }

  // A slot that was empty and now holds a name no slot held before: a newcomer.
  void CountNewcomers() {
    const WorldState& w = game->world();
    std::set<std::string> before(names.begin(), names.end());
    // On the first call primed is false, so the opening roster only fills the snapshot.
    for (PersonId s = 1; primed && s < kPersonSlots; ++s) {
      const Person& p = w.person(s);
      // A slot that had a birth year at the snapshot, is still empty, or holds a name some slot
      // already held (a reserve or heir moving) is not counted.
      if (born[std::size_t(s)] != 0 || !p.isOccupied() || before.count(p.name)) continue;
      ++tally->newcomers;
      const int age = w.year - p.birthYear;
      if (age < -2 || age > 2) Fail("newcomer " + p.name + " aged " + std::to_string(age));
      if (p.war < 3 || p.war > 9 || p.politics < 3 || p.politics > 9)
        continue;  // Check() reports it
      ++tally->abilities[std::size_t(p.war)];
      ++tally->abilities[std::size_t(p.politics)];
      // Strangers only, that is newcomers without a parent; the age is checked again because Fail
      // does not stop the loop.
      if (p.parentName.empty() && age >= -2 && age <= 2) ++tally->strangerAge[std::size_t(age + 2)];
    }
    primed = true;
    // The snapshot covers slot 0 too, so a name ever held there is never counted as new.
    for (PersonId s = 0; s < kPersonSlots; ++s) {
      names[std::size_t(s)] = w.person(s).name;
      born[std::size_t(s)] = w.person(s).birthYear;
    }
  }

  // Rules that must hold after every line and turn: slot 0 is empty and blank, slot 4 is never
  // filled, and empty slots are fully cleared. Occupied slots need a 2- to 3-character name with
  // no full-width space, unique among occupied slots, both abilities in 3 to 9, and a 32x32 face.
  // Every owned province needs an occupied lord slot.
  void Check() {
    const WorldState& w = game->world();
    const Person& nobody = w.person(0);
    if (!nobody.name.empty() || nobody.isOccupied() || !nobody.portrait.isBlank())
      Fail("slot 0 holds somebody");
    if (w.person(4).isOccupied()) Fail("slot 4 was filled");
    std::set<std::string> occupiedNames;
    for (PersonId s = 1; s < kPersonSlots; ++s) {
      const Person& p = w.person(s);
      const std::string where = "slot " + std::to_string(s) + " " + p.name;
      if (!p.isOccupied()) {
        if (p.war || p.politics || p.hasActed || !p.parentName.empty())
          Fail(where + " empty but not cleared");
        continue;
      }
      const std::size_t length = text::Length(p.name);
      if (length < 2 || length > 3 || p.name.find("\u3000") != std::string::npos)
        Fail(where + " name");
      if (!occupiedNames.insert(p.name).second) Fail(where + " name twice");
      if (p.war < 3 || p.war > 9 || p.politics < 3 || p.politics > 9) Fail(where + " abilities");
      if (p.portrait.width != 32 || p.portrait.height != 32) Fail(where + " face");
    }
    for (ProvinceId i = 1; i <= kProvinces; ++i) {
      const LordId owner = w.province(i).owner;
      if (owner != 0 && !w.person(owner).isOccupied())
        Fail("province " + std::to_string(i) + " held by an empty lord slot");
    }
  }
};

// The face kit: distinct base faces, parts with some ink.
GameAssets SoakAssets() {
  GameAssets kit = TestAssets();
  for (std::size_t k = 0; k < 5; ++k) {
    kit.upperParts[k].set(int(k), 12, 0xFF000000u);
    kit.lowerParts[k].set(int(k), 6, 0xFF000000u);
  }
  return kit;
}

// Game count and first seed come from the environment; a value atoll cannot read gives 0, so no
// games are played and the final expectations fail.
TEST(PeopleSoak, DemoGamesKeepNamesUniqueAndValuesInRange) {
  const char* env = std::getenv("TARNEL_SOAK_GAMES");
  const long long games = env ? std::atoll(env) : 60;
  const char* seedEnv = std::getenv("TARNEL_SOAK_FIRST_SEED");
  const long long firstSeed = seedEnv ? std::atoll(seedEnv) : 1000;
  std::vector<long long> fallSeeds, officerSuccessionSeeds;
  const GameAssets kit = SoakAssets();
  Tally tally;
  for (long long g = 0; g < games; ++g) {
    SoakView view;
    view.tally = &tally;
    const long long seed = firstSeed + g;
    // Copied so the fall and officer-succession counts this game raised can be told apart.
    const Tally before = tally;
    SeededRandom random(static_cast<std::uint64_t>(seed));
    FakePlatform platform;
    Game game(view, random, platform, kit);
    // Set before Start, because the view's callbacks read the game.
    view.game = &game;
    // Gives a year limit of 510.
    game.SetYearLimit(210 + 300);
    game.Start(8);
    while (!game.ended() && game.computerTimerArmed() && view.broken.empty()) game.ComputerTick();
    ++tally.games;
    ASSERT_EQ(view.broken, "") << "seed " << seed;
    if (tally.falls > before.falls) fallSeeds.push_back(seed);
    if (tally.officerSuccessions > before.officerSuccessions)
      officerSuccessionSeeds.push_back(seed);
    // A game that stops without ending also fails.
    ASSERT_TRUE(game.ended());
  }
  std::cout << "games " << tally.games << ", years " << tally.years << ", turns " << tally.turns
            << "\nofficer deaths " << tally.officerDeaths << ", lord deaths " << tally.lordDeaths
            << ", successions by a child " << tally.childSuccessions << ", by an officer "
            << tally.officerSuccessions << ", falls " << tally.falls << "\nlords' children born "
            << tally.lordsChildren << ", newcomers " << tally.newcomers << ", comings of age "
            << tally.comingOfAge << "\nnewcomers' abilities 3..9:";
  for (int a = 3; a <= 9; ++a) std::cout << ' ' << tally.abilities[std::size_t(a)];
  std::cout << "\nstrangers' ages at arrival -2..2:";
  for (auto n : tally.strangerAge) std::cout << ' ' << n;
  std::cout << "\nseeds with a fall:";
  // At most ten seeds of each kind are printed, for replaying by seed.
  for (std::size_t i = 0; i < fallSeeds.size() && i < 10; ++i) std::cout << ' ' << fallSeeds[i];
  std::cout << "\nseeds with an officer's succession:";
  for (std::size_t i = 0; i < officerSuccessionSeeds.size() && i < 10; ++i)
    std::cout << ' ' << officerSuccessionSeeds[i];
  std::cout << '\n';
  // Summed over all games, at least some lord deaths, child successions, lords' children and
  // newcomers must occur.
  EXPECT_GT(tally.lordDeaths, 0);
  EXPECT_GT(tally.childSuccessions, 0);
  EXPECT_GT(tally.lordsChildren, 0);
  EXPECT_GT(tally.newcomers, 0);
}

}  // namespace
}  // namespace tarnel::testing
