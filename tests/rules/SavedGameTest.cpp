// The saved game as text: what is written reads back to the same bytes and
// the same game, and every file that breaks a rule is refused with its line
// and its reason.

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <sstream>

#include "game/Game.h"
#include "save/OldChronicle.h"
#include "save/SavedGame.h"
#include "support/FakePlatform.h"
#include "support/FakeView.h"
#include "support/GameFixture.h"
#include "world/Invariants.h"
#include "world/WorldRules.h"

namespace tarnel::testing {
namespace {

// A face kit whose faces can be told apart: every base its own grey, every
// part one ink pixel in a place of its own.
GameAssets DistinctAssets() {
  GameAssets assets = TestAssets();
  for (std::size_t b = 0; b < assets.faceBases.size(); ++b)
    assets.faceBases[b] = Picture(32, 32, 0xFF000000u | static_cast<std::uint32_t>(b * 0x101010));
  for (std::size_t k = 0; k < 5; ++k) {
    // Part k gets its mark at (k, 12) for the upper kind and (k, 8) for the lower, so no two of
    // the five upper parts, and no two of the five lower, share a mark; the loop needs at least
    // five parts of each kind.
    assets.upperParts[k].set(static_cast<int>(k), 12, 0xFF000000u);
    assets.lowerParts[k].set(static_cast<int>(k), 8, 0xFF000000u);
  }
  return assets;
}

// A demo game from a seed, played up to the start of a turn (or its end).
struct PlayedGame {
  FakeView view;
  SeededRandom random;
  FakePlatform platform;
  Game game;

  // The members are built in declaration order, so view, random and platform exist before game is
  // constructed from them; moving game above them would hand it unbuilt members.
  PlayedGame(std::uint64_t seed, long long turn)
      : random(seed), game(view, random, platform, DistinctAssets()) {
    // The game may end before the turn is reached, so callers that need a running game check
    // ended() themselves, as the late-game test does.
    game.Start(8);
    while (!game.ended() && game.turnsBegun() < turn) game.ComputerTick();
  }
};

// An empty string from the randomState check means the state was accepted, as the draws test
// shows; a throwaway generator seeded with 0 takes the restore, so the check has no effect on any
// game's own generator.
SaveChecks SeededChecks() {
  SaveChecks checks;
  checks.randomState = [](std::string_view state) {
    SeededRandom probe(0);
    return probe.RestoreState(state);
  };
  return checks;
}

// Seed 5 unifies at turn 1473; turn 1400 is late in the war.
constexpr std::uint64_t kSeed = 5;
constexpr long long kLateTurn = 1400;

// The late-game save with the parts a demo game leaves out: a status panel
// the player saw and the chronicle list shown.
SavedGame LateSave(const Game& game) {
  SavedGame saved = game.Capture();
  saved.panel =
      ShownPanel{"呉　", "孫権", {20, 40, 200, 0, 100, 7, 9}, FaceRecipe::Composed(7, 4, 0)};
  saved.chronicleVisible = true;
  return saved;
}

TEST(SavedGameText, ALateGameReadsBackToTheSameBytesAndTheSameGame) {
  PlayedGame played(kSeed, kLateTurn);
  ASSERT_FALSE(played.game.ended());
  // LateSave fills the panel and the chronicle flag, so those fields are written and read as well
  // as the world.
  const SavedGame saved = LateSave(played.game);
  // What makes this state a strong case: composed faces, slots left empty by
  // the dead with their names kept, a chronicle and a war history of twenty
  // years.
  int composed = 0, emptied = 0;
  // Each bool adds 0 or 1, so composed counts the persons whose face is of the Composed kind and
  // emptied counts unoccupied slots that still hold a name.
  for (const Person& p : saved.world.persons) {
    composed += p.face.kind == FaceRecipe::Kind::Composed;
    emptied += !p.isOccupied() && !p.name.empty();
  }
  // These are preconditions, not checks of the reader: if the played state stops holding enough of
  // each case, the test fails here instead of passing on a weaker round trip.
  ASSERT_GE(composed, 5);
  ASSERT_GE(emptied, 3);
  ASSERT_GE(saved.world.chronicle.size(), 60u);
  ASSERT_GE(saved.world.history.size(), 90u);

  // Writing, reading and writing again must give the same bytes, but a field the writer dropped
  // would be missing from both texts alike, so the field-by-field checks below compare the read
  // game with the captured one in memory.
  const std::string text = WriteSavedGame(saved);
  const SaveReadResult read = ReadSavedGame(text, SeededChecks());
  ASSERT_TRUE(read.game) << "line " << read.line << ": " << read.reason;
  EXPECT_EQ(WriteSavedGame(*read.game), text);

  const WorldState& a = saved.world;
  const WorldState& b = read.game->world;
  // Every person slot is compared, occupied or empty, with the name, the stats, the acted flag,
  // the parent name and the face.
  for (PersonId s = 0; s < kPersonSlots; ++s) {
    const Person& x = a.person(s);
    const Person& y = b.person(s);
    EXPECT_TRUE(x.name == y.name && x.birthYear == y.birthYear && x.war == y.war &&
                x.politics == y.politics && x.hasActed == y.hasActed &&
                x.parentName == y.parentName && x.face == y.face)
        << "slot " << s;
  }
  // The loop runs to kProvinces itself, so kProvinces + 1 provinces are compared, starting at
  // index 0.
  for (ProvinceId p = 0; p <= kProvinces; ++p) {
    const Province& x = a.province(p);
    const Province& y = b.province(p);
    EXPECT_TRUE(x.owner == y.owner && x.farmland == y.farmland && x.town == y.town &&
                x.food == y.food && x.gold == y.gold && x.soldiers == y.soldiers &&
                x.training == y.training && x.armament == y.armament && x.hasMoved == y.hasMoved &&
                x.neighbors == y.neighbors)
        << "province " << p;
  }
  EXPECT_EQ(a.tooltips, b.tooltips);
  EXPECT_EQ(a.chronicle, b.chronicle);
  EXPECT_EQ(a.history, b.history);
  EXPECT_EQ(read.game->panel, saved.panel);
  // The generator's saved state must come back exactly, so the read game draws the same numbers
  // the captured one would have.
  EXPECT_EQ(read.game->random, saved.random);
}

// A file of version 1 keeps the chronicle and the captions only as their
// Japanese words: it is read with those words, shown as they were, and each
// chronicle line goes back to the very phrase that said it.
TEST(SavedGameText, AVersionOneFileIsReadWithItsWords) {
  PlayedGame played(kSeed, kLateTurn);
  const SavedGame saved = LateSave(played.game);
  // Turns today's text into a version 1 file by hand: the phrase lines are dropped and only the
  // header is changed.
  std::istringstream written(WriteSavedGame(saved));
  std::string versionOne, line;
  int phrases = 0;
  while (std::getline(written, line)) {
    // Counted before the skip so the test knows how many chronicle lines must be rebuilt from
    // their Japanese words alone.
    if (line.rfind("said ", 0) == 0) ++phrases;
    if (line.rfind("said ", 0) == 0 || line.rfind("arg ", 0) == 0) continue;
    // Only the header is rewritten, with version 1; every other line is kept byte for byte, and
    // each kept line gets back the newline that getline removed.
    versionOne += (line.rfind("tarnel-save ", 0) == 0 ? "tarnel-save 1" : line) + "\n";
  }
  // At least sixty phrases make sure the old-line reading is exercised on a whole chronicle, not
  // on a few lines.
  ASSERT_GE(phrases, 60);
  const SaveReadResult read = ReadSavedGame(versionOne, SeededChecks());
  ASSERT_TRUE(read.game) << "line " << read.line << ": " << read.reason;
  // Equal sizes first, so the loop below can index both chronicles with the same i.
  ASSERT_EQ(read.game->world.chronicle.size(), saved.world.chronicle.size());
  for (std::size_t i = 0; i < saved.world.chronicle.size(); ++i) {
    // The first check holds the reader to recovering the phrase itself; the second holds the
    // phrase to showing the same words as before.
    EXPECT_EQ(read.game->world.chronicle[i], saved.world.chronicle[i]) << i;
    EXPECT_EQ(InJapanese(read.game->world.chronicle[i]), InJapanese(saved.world.chronicle[i]));
  }
  // Both games must have a battle, or the captions could not be compared; the ASSERT stops before
  // a null dereference.
  ASSERT_TRUE(saved.battle && read.game->battle);
  EXPECT_EQ(read.game->battle->captions, saved.battle->captions);
}

// Old lines that no phrase says, or says otherwise, stay as they were.
TEST(SavedGameText, AnOldChronicleLineNoPhraseSaysStaysAsItIs) {
  // Each old line is paired with the phrase it must come back as; an extra zero, a trailing space,
  // a trailing ・・・, a missing name or an empty line makes the line a Literal, not a phrase.
  const std::pair<const char*, Phrase> lines[] = {
      {"*** 210 ***", Say(PhraseId::YearLine, {NumberArg(210)})},
      {"周瑜(孫権 配下) 死す", Say(PhraseId::OfficerDied, {NameArg("周瑜"), NameArg("孫権")})},
      {"曹操 死す", Say(PhraseId::LordDied, {NameArg("曹操")})},
      {"215曹操は滅亡した", Say(PhraseId::FactionFell, {NumberArg(215), NameArg("曹操")})},
      {"夏侯淵(曹操軍) 漢中 を攻略する",
       Say(PhraseId::Conquered, {NameArg("夏侯淵"), NameArg("曹操"), ProvinceArg("漢中")})},
      {"後継者が誰もいません・・・", Say(PhraseId::NoHeir)},
      {"趙雲(劉備軍)", Say(PhraseId::ArmyOf, {NameArg("趙雲"), NameArg("劉備")})},
      {"----", Literal("----")},
      {"*** 0210 ***", Literal("*** 0210 ***")},
      {"*** 210 *** ", Literal("*** 210 *** ")},
      {"曹操 死す・・・", Literal("曹操 死す・・・")},
      {" 死す", Literal(" 死す")},
      {"何か別のこと", Literal("何か別のこと")},
      {"", Literal("")},
  };
  for (const auto& [line, phrase] : lines) {
    // Both directions are checked: the line gives the phrase, and the phrase's Japanese gives back
    // the very same line, so no byte is lost either way.
    EXPECT_EQ(PhraseOfOldChronicleLine(line), phrase) << line;
    EXPECT_EQ(InJapanese(PhraseOfOldChronicleLine(line)), line);
  }
}

TEST(SavedGameText, TextsWithSpacesBackslashesAndLineBreaksComeBackWhole) {
  // A short game of twenty turns is enough here, since only the texts matter.
  PlayedGame played(kSeed, 20);
  SavedGame saved = played.game.Capture();
  // An empty line, leading, trailing and doubled spaces, a trailing backslash, and the four
  // characters backslash r backslash n (not CR LF), so the writer's escaping must tell a written
  // backslash from an escape it made.
  const std::vector<std::string> lines = {"", " a  b ", "C:\\tarnel\\", "\\r\\n"};
  saved.world.chronicle.clear();
  for (const std::string& line : lines) saved.world.chronicle.push_back(Literal(line));
  // A chronicle line never holds a line break (it would split a line of the
  // chronicle file); the escapes are kept for a text that may.
  saved.random = "一行目\r\n二行目";
  // Read without SeededChecks(), so this text is not put to the probe generator used in the other
  // tests.
  const SaveReadResult read = ReadSavedGame(WriteSavedGame(saved));
  ASSERT_TRUE(read.game) << read.reason;
  EXPECT_EQ(read.game->world.chronicle, saved.world.chronicle);
  EXPECT_EQ(read.game->random, saved.random);
}

// A file edited by a tool that writes CR LF is the same game.
TEST(SavedGameText, CrLfLineEndsReadAsTheSameGame) {
  PlayedGame played(kSeed, 200);
  const std::string text = WriteSavedGame(played.game.Capture());
  std::string crlf;
  // Each \n becomes \r\n; every other byte is kept.
  for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  const SaveReadResult read = ReadSavedGame(crlf, SeededChecks());
  ASSERT_TRUE(read.game) << read.line << ": " << read.reason;
  // Writing the read game gives back the LF text, so the CRs were dropped as line ends and not
  // kept inside any value.
  EXPECT_EQ(WriteSavedGame(*read.game), text);
}

// A huge line is refused at once, whatever it holds, without being looked at.
TEST(SavedGameText, AHugeLineIsRefusedByItsLength) {
  PlayedGame played(kSeed, 20);
  std::string text = WriteSavedGame(played.game.Capture());
  // The +1 skips the newline before the key, so name is the first byte of the "name 1 " line.
  const std::size_t name = text.find("\nname 1 ") + 1;
  // Five million x's go at the end of that line, just before its newline.
  text.insert(text.find('\n', name), std::string(5'000'000, 'x'));
  const SaveReadResult read = ReadSavedGame(text, SeededChecks());
  EXPECT_FALSE(read.game);
  EXPECT_NE(read.reason.find("longer than any \"name\" line"), std::string::npos) << read.reason;
  // Under a hundred bytes shows the reason names the line's kind without quoting what it holds.
  EXPECT_LT(read.reason.size(), 100u);
}

// ---- files that are refused ------------------------------------------------------

std::vector<std::string> SplitLines(const std::string& text) {
  // Splits at each \n and drops the newlines; JoinLines puts one back after every line, so an
  // unedited split and join gives back text that ends in a newline.
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = text.find('\n', at);
    lines.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// The index of the first line that starts with `prefix`.
std::size_t Find(const std::vector<std::string>& lines, const std::string& prefix) {
  // Matches by prefix, so a key with its trailing space, such as "name 1 ", does not also match
  // "name 10".
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i].rfind(prefix, 0) == 0) return i;
  // A missing prefix is a non-fatal failure and index 0 comes back, so the edit lands on the first
  // line and the test goes on to report the other cases.
  ADD_FAILURE() << "no line starts with " << prefix;
  return 0;
}

// Replaces word `n` (the key is word 0) of the first line starting with `prefix`.
std::size_t SetWord(std::vector<std::string>& lines, const std::string& prefix, std::size_t n,
                    const std::string& value) {
  const std::size_t i = Find(lines, prefix);
  std::vector<std::string> words;
  std::size_t at = 0;
  const std::string& line = lines[i];
  // Splits on single spaces, keeping an empty word for a doubled space, and the <= gives an empty
  // last word when the line ends in a space, so rejoining changes nothing but word n: "calendar
  // 215 3" with word 1 set to "209" becomes "calendar 209 3".
  while (at <= line.size()) {
    const std::size_t end = std::min(line.find(' ', at), line.size());
    words.push_back(line.substr(at, end - at));
    at = end + 1;
  }
  // at() throws std::out_of_range when the line has fewer words than n + 1.
  words.at(n) = value;
  std::string joined;
  for (std::size_t k = 0; k < words.size(); ++k) joined += (k ? " " : "") + words[k];
  lines[i] = joined;
  // The index comes back so each case can say which line the reader must blame.
  return i;
}

std::string Word(const std::vector<std::string>& lines, const std::string& prefix, std::size_t n) {
  // Unlike SetWord, >> skips runs of spaces, so it counts words the same way only on a line with
  // single spaces.
  std::istringstream words(lines[Find(lines, prefix)]);
  std::string word;
  for (std::size_t k = 0; k <= n; ++k) words >> word;
  return word;
}

std::size_t SetLine(std::vector<std::string>& lines, const std::string& prefix,
                    const std::string& to) {
  // The whole line is replaced, key included, so a case can also change the key or the number of
  // values.
  const std::size_t i = Find(lines, prefix);
  lines[i] = to;
  return i;
}

std::size_t InsertBefore(std::vector<std::string>& lines, const std::string& prefix,
                         const std::string& line) {
  const std::size_t i = Find(lines, prefix);
  // The new line takes index i and the old line moves to i + 1; the index returned is the inserted
  // line's.
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(i), line);
  return i;
}

class RefusedSave : public ::testing::Test {
 protected:
  // Turn 300 of seed 5: spring 215, all three lords alive, a computer's turn.
  PlayedGame played{kSeed, 300};
  std::string text;

  void SetUp() override {
    // The later cases lean on this state: slots 1 to 3 are filled, lord 2 holds provinces, and it
    // is a computer's turn, so the cases about buttons, the timer and lord 2's empty slot each
    // have something to break.
    const WorldState& w = played.game.world();
    ASSERT_TRUE(w.person(1).isOccupied() && w.person(2).isOccupied() && w.person(3).isOccupied());
    ASSERT_GT(CountProvincesOf(w, 2), 0);
    ASSERT_NE(w.currentLord, w.playerLord);
    text = WriteSavedGame(played.game.Capture());
    // The unedited text must be accepted, so each refusal below comes from its edit alone.
    ASSERT_TRUE(ReadSavedGame(text, SeededChecks()).game);
  }
};

TEST_F(RefusedSave, EachBrokenRuleIsNamedWithItsLine) {
  using Edit = std::function<std::size_t(std::vector<std::string>&)>;
  // Each case pairs a part of the expected reason with an edit that returns the index of the line
  // it changed.
  const struct {
    const char* reason;
    Edit edit;
  } cases[] = {
      {"year 209 outside 210..32767", [](auto& l) { return SetWord(l, "calendar ", 1, "209"); }},
      {"season 5 outside 1..4", [](auto& l) { return SetWord(l, "calendar ", 2, "5"); }},
      {"\"21x\" is not a number", [](auto& l) { return SetWord(l, "calendar ", 1, "21x"); }},
      {"\"99999999999\" is not a number",
       [](auto& l) { return SetWord(l, "calendar ", 1, "99999999999"); }},
      {"calendar has 1 numbers, not 2",
       [](auto& l) { return SetLine(l, "calendar ", "calendar 215"); }},
      {"calendar has more than 2 numbers",
       [](auto& l) { return SetLine(l, "calendar ", "calendar 215 3 1"); }},
      {"the player's lord 4 is not 1..3 or 9",
       [](auto& l) { return SetWord(l, "player ", 1, "4"); }},
      {"currentProvince 15 outside 0..14", [](auto& l) { return SetWord(l, "turn ", 1, "15"); }},
      {"targetProvince -1 outside 0..14", [](auto& l) { return SetWord(l, "target ", 1, "-1"); }},
      {"actingPerson 40 outside 0..39", [](auto& l) { return SetWord(l, "acting ", 1, "40"); }},
      {"defendingPerson -2 outside 0..39",
       [](auto& l) { return SetWord(l, "defending ", 1, "-2"); }},
      {"battleScale 60 is not 0, 50, 75 or 100",
       [](auto& l) { return SetWord(l, "battleScale ", 1, "60"); }},
      {"buttons holds 2, not 0 or 1", [](auto& l) { return SetWord(l, "buttons ", 8, "2"); }},
      {"buttons are enabled on the computer's turn",
       [](auto& l) { return SetWord(l, "buttons ", 7, "1"); }},
      {"the computer's timer is off on its turn",
       [](auto& l) { return SetWord(l, "timer ", 1, "0"); }},
      {"the generator's state has 3 numbers, not 313",
       [](auto& l) { return SetLine(l, "random ", "random seeded 1 2 3"); }},
      {"not saved from the game's own generator",
       [](auto& l) { return SetLine(l, "random ", "random draws 5 9 ab"); }},
      {"province 3: owner 4 outside 0..3",
       [](auto& l) { return SetWord(l, "province 3 ", 2, "4"); }},
      {"province 3: farmland 101 outside 0..100",
       [](auto& l) { return SetWord(l, "province 3 ", 3, "101"); }},
      {"province 3: food 201 outside 0..200",
       [](auto& l) { return SetWord(l, "province 3 ", 5, "201"); }},
      {"province 3: soldiers -1 outside 0..100",
       [](auto& l) { return SetWord(l, "province 3 ", 7, "-1"); }},
      {"province 3: hasMoved 2 outside 0..1",
       [](auto& l) { return SetWord(l, "province 3 ", 10, "2"); }},
      {"province 4 where 3 was due", [](auto& l) { return SetWord(l, "province 3 ", 1, "4"); }},
      {"province has 1 numbers, not 10",
       [](auto& l) { return SetLine(l, "province 3 ", "province 3"); }},
      {"person has 3 numbers, not 5",
       [](auto& l) { return SetLine(l, "person 4 ", "person 4 0 0"); }},
      {"tooltip \"洛陽：abc\"",
       [](auto& l) { return SetLine(l, "tooltip 2 ", "tooltip 2 洛陽：abc"); }},
      {"tooltip \"長安：20\" is not \"洛陽：\"",
       [](auto& l) { return SetLine(l, "tooltip 2 ", "tooltip 2 長安：20"); }},
      {"slot 1: birthYear -1 outside 1..32767",
       [](auto& l) { return SetWord(l, "person 1 ", 2, "-1"); }},
      {"slot 1: war 10 outside 3..9", [](auto& l) { return SetWord(l, "person 1 ", 3, "10"); }},
      {"slot 1: politics 2 outside 3..9", [](auto& l) { return SetWord(l, "person 1 ", 4, "2"); }},
      {"slot 1: hasActed 2 outside 0..1", [](auto& l) { return SetWord(l, "person 1 ", 5, "2"); }},
      {"face of roster slot 4, which has no picture",
       [](auto& l) { return SetLine(l, "person 4 ", "person 4 0 0 0 0 roster 4"); }},
      {"face base 8 outside 0..7",
       [](auto& l) { return SetLine(l, "person 4 ", "person 4 0 0 0 0 face 8 0 0"); }},
      {"is not blank, roster N or face B U L",
       [](auto& l) { return SetLine(l, "person 4 ", "person 4 0 0 0 0 smile"); }},
      {"slot 4 holds somebody",
       [](auto& l) { return SetLine(l, "person 4 ", "person 4 200 5 5 0 blank"); }},
      {"is not one to three characters",
       [](auto& l) { return SetLine(l, "name 1 ", "name 1 曹操曹操"); }},
      {"a text that is not UTF-8",
       [](auto& l) { return SetLine(l, "name 1 ", "name 1 \xff\xfe"); }},
      {"a control character in a text",
       [](auto& l) { return SetLine(l, "chronicle ", "chronicle a\tb"); }},
      {"a backslash not followed by",
       [](auto& l) { return SetLine(l, "chronicle ", "chronicle a\\qb"); }},
      {"expected \"name\", found \"parent\"",
       [](auto& l) { return SetLine(l, "name 7 ", "parent 7"); }},
      {"history record 3 (210 season 1): 13 provinces, not 14",
       [](auto& l) {
         // The file's own value in word 4 is read back and written one less, so it is off by
         // exactly one whatever the played game saved.
         return SetWord(l, "season 210 1 ", 4,
                        std::to_string(std::stoi(Word(l, "season 210 1 ", 4)) - 1));
       }},
      {"history record 2 (210 season 1) should be of 210 season 4",
       [](auto& l) { return SetWord(l, "season 210 4 ", 2, "1"); }},
      {"history record 1 (210 season 3): lord 1 holds 5 provinces with 501 soldiers",
       [](auto& l) { return SetLine(l, "season 210 3 ", "season 210 3 4 5 1 4 0 501 20 80"); }},
      {"the history holds 22 seasons, 21 have closed",
       [](auto& l) { return InsertBefore(l, "chronicle ", "season 215 3 4 5 1 4 0 100 20 80"); }},
      {"the panel names no province",
       [](auto& l) {
         // A panel line goes in before the battle line and its province and lord lines after it; i
         // + 1 is the panelProvince line, the one the reader must blame.
         const std::size_t i = InsertBefore(l, "battle ", "panel 20 20 30 10 20 20 20 roster 1");
         l.insert(l.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                  {"panelProvince 火星", "panelLord 曹操"});
         return i + 1;
       }},
      {"colour 12345 is no lord's", [](auto& l) { return SetWord(l, "battle 0 ", 2, "12345"); }},
      {"bar 98 outside 0..97", [](auto& l) { return SetWord(l, "battle 1 ", 4, "98"); }},
      {"the battle panel's face base 9 outside 0..7",
       [](auto& l) { return SetLine(l, "battle 1 ", "battle 1 65280 65280 12 face 9 0 0"); }},
      {"the battle panel names no province",
       [](auto& l) { return SetLine(l, "battleProvince", "battleProvince 火星"); }},
      {"saved in version 9; this game reads versions 1 to 3",
       [](auto& l) { return SetLine(l, "tarnel-save ", "tarnel-save 9"); }},
      {"saved in version 0; this game reads versions 1 to 3",
       [](auto& l) { return SetLine(l, "tarnel-save ", "tarnel-save 0"); }},
      {"no phrase is called \"shout\"",
       [](auto& l) { return SetLine(l, "said ", "said 0 shout"); }},
      {"an argument's kind is one of n, p, d, s, t",
       [](auto& l) { return SetLine(l, "arg ", "arg x 1"); }},
      {"this is not a saved game of Tarnel",
       [](auto& l) { return SetLine(l, "tarnel-save ", "TARNEL 1"); }},
      {"\"end\" has values", [](auto& l) { return SetLine(l, "end", "end 1"); }},
      // Nothing the rules can produce: a newcomer is born at most two years
      // ahead (spring 215 here), the generator never reaches all zero.
      {"slot 1: birthYear 218 after 217",
       [](auto& l) { return SetWord(l, "person 1 ", 2, "218"); }},
      {"the generator's state is all zero",
       [](auto& l) {
         // 312 zero words and then a position of 5, given as the seeded kind, so only the all-zero
         // rule is broken.
         std::string zero = "random seeded";
         for (int k = 0; k < 312; ++k) zero += " 0";
         return SetLine(l, "random ", zero + " 5");
       }},
      {"a line break inside a text of the files",
       [](auto& l) { return SetLine(l, "chronicle ", "chronicle 一行目\\n二行目"); }},
      {"a line break inside a text of the files",
       [](auto& l) { return SetLine(l, "name 1 ", "name 1 曹\\r操"); }},
      {"longer than any \"chronicle\" line",
       [](auto& l) { return SetLine(l, "chronicle ", "chronicle " + std::string(600, 'a')); }},
      {"longer than any \"person\" line",
       [](auto& l) { return SetLine(l, "person 2 ", "person 2 " + std::string(300, '1')); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    // Every case starts from a fresh split of the unedited text, so no edit carries over into the
    // next case.
    std::vector<std::string> lines = SplitLines(text);
    const std::size_t edited = c.edit(lines);
    const SaveReadResult read = ReadSavedGame(JoinLines(lines), SeededChecks());
    EXPECT_FALSE(read.game);
    // The expected reason need only be part of the reader's reason, which may add more around it.
    EXPECT_NE(read.reason.find(c.reason), std::string::npos) << "got: " << read.reason;
    // read.line counts from 1, so it is the edited index plus one.
    EXPECT_EQ(read.line, static_cast<int>(edited) + 1) << read.reason;
  }
}

TEST_F(RefusedSave, NamesAndChronicleLinesMustFitTheExportFiles) {
  // The game's files take code page 932; here a stand-in refuses one character.
  SaveChecks checks = SeededChecks();
  // The fileText check returns an empty string to accept a text and its reason otherwise; the
  // reader must give that reason unchanged and blame the line of the text.
  checks.fileText = [](const std::string& text) {
    return text.find("츕") == std::string::npos ? std::string() : "츕 has no code";
  };
  // Names, parent names and chronicle lines each go through the check; the loop variable is a
  // std::string, so key + "曹츕" joins two strings.
  for (const std::string key : {"name 1 ", "parent 10 ", "chronicle "}) {
    SCOPED_TRACE(key);
    std::vector<std::string> lines = SplitLines(text);
    const std::size_t i = SetLine(lines, key, key + "曹츕");
    const SaveReadResult read = ReadSavedGame(JoinLines(lines), checks);
    EXPECT_FALSE(read.game);
    EXPECT_EQ(read.reason, "츕 has no code");
    EXPECT_EQ(read.line, static_cast<int>(i) + 1);
  }
}

TEST_F(RefusedSave, RulesAcrossLinesPointAtTheLineThatBreaksThem) {
  const struct {
    const char* reason;
    std::function<void(std::vector<std::string>&)> edit;
    std::string blamed;  // the line blamed starts with this
  } cases[] = {
      // Two living persons of one name: the later slot is blamed.
      {"slots 1 and 2 both hold",
       [&](auto& l) { SetLine(l, "name 2 ", "name 2 " + played.game.world().person(1).name); },
       "name 2 "},
      // A province of lord 2 while his slot holds nobody.
      {"belongs to lord 2, whose slot is empty", [](auto& l) { SetWord(l, "person 2 ", 2, "0"); },
       "province "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    std::vector<std::string> lines = SplitLines(text);
    c.edit(lines);
    const SaveReadResult read = ReadSavedGame(JoinLines(lines), SeededChecks());
    ASSERT_FALSE(read.game);
    EXPECT_NE(read.reason.find(c.reason), std::string::npos) << "got: " << read.reason;
    ASSERT_GE(read.line, 1);
    // The blamed line is checked by its key, not its index, because any province line of lord 2
    // could be the one the reader points at.
    EXPECT_EQ(lines[static_cast<std::size_t>(read.line) - 1].rfind(c.blamed, 0), 0u)
        << lines[static_cast<std::size_t>(read.line) - 1];
  }
}

TEST_F(RefusedSave, AFileCutShortAfterAnyLineIsRefused) {
  // Empty input has its own reason, not the cut-short one.
  EXPECT_EQ(ReadSavedGame("").reason, "the file is empty");
  // Each cut ends at a newline, from after the first line up to just before the last newline, so
  // every whole-line prefix of the file is tried.
  for (std::size_t end = text.find('\n'); end + 1 < text.size(); end = text.find('\n', end + 1)) {
    const SaveReadResult read = ReadSavedGame(std::string_view(text).substr(0, end + 1));
    ASSERT_FALSE(read.game) << "cut after byte " << end;
    EXPECT_NE(read.reason.find("cut short"), std::string::npos) << read.reason;
  }
  // Cut inside the last line, and something after the end.
  EXPECT_EQ(ReadSavedGame(text.substr(0, text.size() - 1)).reason, "the last line is cut short");
  // Appending "end\n" puts a second end line after the first.
  EXPECT_EQ(ReadSavedGame(text + "end\n").reason, "something follows the end line");
}

// A caption or chronicle line is written from its phrase, so the phrase's
// words keep the rule of the words line even where that line keeps it: a
// file the game accepts is one it can write and read again.
TEST(SavedGameText, APhrasesWordsKeepTheRuleOfTheWordsItStandsFor) {
  PlayedGame played(kSeed, kLateTurn);
  const std::string text = WriteSavedGame(LateSave(played.game));
  const struct {
    const char* after;  // the phrase's first name after the first line with this key
    std::string name;
    const char* reason;
  } cases[] = {
      {"battleCaption ", std::string(36, 'x'), "the caption is longer than an army's"},
      {"chronicle ", "曹\\n操", "a line break inside a text of the files"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    std::vector<std::string> lines = SplitLines(text);
    // From the first line with the key, the scan goes forward to the first name argument, "arg n
    // ", which belongs to the phrase that follows that line.
    std::size_t arg = Find(lines, c.after);
    while (arg < lines.size() && lines[arg].rfind("arg n ", 0) != 0) ++arg;
    ASSERT_LT(arg, lines.size());
    // Only the name is replaced; the phrase and its other arguments are kept.
    lines[arg] = "arg n " + c.name;
    const SaveReadResult read = ReadSavedGame(JoinLines(lines), SeededChecks());
    EXPECT_FALSE(read.game);
    EXPECT_EQ(read.reason, c.reason);
    // The reader may blame the arg line itself or a line up to three past it.
    EXPECT_GE(read.line, static_cast<int>(arg) + 1);
    EXPECT_LE(read.line, static_cast<int>(arg) + 4);
  }
}

TEST(SavedGameText, BinaryGarbageIsRefused) {
  // The fixed seed makes the garbage the same on every run.
  std::mt19937 bytes(7);
  // One byte, a short run and a long block of random bytes.
  for (std::size_t size : {1u, 17u, 4096u}) {
    std::string garbage(size, '\0');
    for (char& c : garbage) c = static_cast<char>(bytes());
    const SaveReadResult read = ReadSavedGame(garbage);
    EXPECT_FALSE(read.game);
    // Any refusal must carry a reason, even for bytes that look like no line at all.
    EXPECT_FALSE(read.reason.empty());
  }
}

// ---- the game's own draws ---------------------------------------------------------

TEST(SavedDraws, ARestoredGeneratorDrawsWhatTheSavedOneWouldHave) {
  SeededRandom a(99);
  // A thousand draws move the generator well away from its seed.
  for (int i = 0; i < 1000; ++i) a.Next();
  SeededRandom b(1);
  // b is seeded differently and takes a's state; an empty string means the restore was accepted.
  ASSERT_EQ(b.RestoreState(a.SavedState()), "");
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(a.Next(), b.Next()) << i;
}

TEST(SavedDraws, ABrokenStateIsRefusedAndChangesNothing) {
  // The bad states below are built from this good one, each broken in a single way.
  const std::string good = SeededRandom(3).SavedState();
  const std::string last = good.substr(good.rfind(' ') + 1);
  const std::string noPosition = good.substr(0, good.rfind(' '));
  for (const std::string& bad :
       {std::string(), std::string("seeded"), noPosition, noPosition + " 313", noPosition + " -1",
        noPosition + " " + last + " 0", "draws" + good.substr(6),
        noPosition.substr(0, 10) + "x" + noPosition.substr(11) + " 0",
        good.substr(0, 7) + "18446744073709551616" + good.substr(good.find(' ', 7))}) {
    SeededRandom r(5);
    // The state taken before the restore is compared after it, so a refused restore must leave the
    // generator untouched.
    const std::string before = r.SavedState();
    EXPECT_NE(r.RestoreState(bad), "") << bad.substr(0, 60);
    EXPECT_EQ(r.SavedState(), before);
  }
}

}  // namespace
}  // namespace tarnel::testing
