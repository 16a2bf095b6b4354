// When the game keeps itself: a snapshot at the start of every turn, written
// on the player's turns, at new years and when the window closes, removed
// at the end; and a resumed game that shows and plays as the one it left.

#include <gtest/gtest.h>

#include <memory>

#include "game/Game.h"
#include "save/SavedGame.h"
#include "support/FakeSaveStore.h"
#include "support/GameFixture.h"
#include "world/WorldRules.h"

namespace tarnel::testing {
namespace {

SaveChecks SeededChecks() {
  SaveChecks checks;
  checks.randomState = [](std::string_view state) {
    SeededRandom probe(0);
    return probe.RestoreState(state);
  };
  return checks;
}

// A game of lord 1 from a seed in which the player always lets his turn
// pass (無行動), so the computer lords make the war around him.
struct KeptGame {
  FakeView view;
  SeededRandom random;
  FakePlatform platform;
  FakeSaveStore store;
  std::unique_ptr<Game> game;

  explicit KeptGame(std::uint64_t seed, int selection = 0) : random(seed) {
    game = std::make_unique<Game>(view, random, platform, TestAssets());
    game->KeepSavedGameIn(&store);
    game->Start(selection);
  }
  bool playersTurn() const { return game->world().currentLord == game->world().playerLord; }
  // One event: the player's 無行動 on his turn, else the computer's tick.
  void Step() {
    if (game->commandButtons()[7])
      game->PressCommand(7);
    else
      game->ComputerTick();
  }
};

TEST(KeptGame, WrittenAtThePlayersTurnsAndNewYearsOnlyAndAlwaysReadable) {
  KeptGame kept(3);
  ASSERT_EQ(kept.store.writes.size(), 1u) << "a new game saves at its first turn";
  int writtenYear = kept.game->world().year;
  int playerWrites = 0, yearWrites = 0;
  for (int step = 0; step < 400 && !kept.game->ended(); ++step) {
    const std::size_t before = kept.store.writes.size();
    kept.Step();
    if (kept.game->ended()) break;
    const WorldState& w = kept.game->world();
    const bool newYear = w.year != writtenYear;
    const bool due = kept.playersTurn() || newYear;
    ASSERT_EQ(kept.store.writes.size(), before + (due ? 1 : 0)) << "step " << step;
    // The snapshot is the turn's start, whether written or not.
    ASSERT_EQ(WriteSavedGame(*kept.game->snapshot()), WriteSavedGame(kept.game->Capture()));
    if (!due) continue;
    playerWrites += kept.playersTurn();
    yearWrites += newYear && !kept.playersTurn();
    writtenYear = w.year;
    EXPECT_EQ(kept.store.writes.back(), WriteSavedGame(kept.game->Capture()));
    const SaveReadResult read = ReadSavedGame(kept.store.writes.back(), SeededChecks());
    ASSERT_TRUE(read.game) << "step " << step << " line " << read.line << ": " << read.reason;
  }
  EXPECT_GT(playerWrites, 20);
  EXPECT_GE(yearWrites, 1);
}

TEST(KeptGame, ADemoGameIsNeverSavedNorRemoved) {
  KeptGame demo(1, 8);
  while (!demo.game->ended()) demo.Step();
  EXPECT_EQ(demo.game->end(), GameEnd::Unified);
  EXPECT_TRUE(demo.store.writes.empty());
  EXPECT_EQ(demo.store.removals, 0);
}

TEST(KeptGame, ClosedInTheMiddleOfATurnItKeepsThatTurnsStart) {
  KeptGame kept(3);
  // Play on to a computer's turn that shows a message (a march, a battle).
  std::string atTurnStart;
  bool closed = false;
  kept.view.onMessage = [&](const ShownMessage&) {
    if (closed || kept.playersTurn() || kept.game->turnsBegun() < 30) return;
    closed = true;
    kept.game->Close();
  };
  while (!closed && !kept.game->ended()) {
    atTurnStart = WriteSavedGame(*kept.game->snapshot());
    kept.Step();
  }
  ASSERT_TRUE(closed);
  EXPECT_EQ(kept.game->end(), GameEnd::Closed);
  EXPECT_EQ(kept.store.writes.back(), atTurnStart);
  EXPECT_EQ(kept.store.removals, 0);
}

TEST(KeptGame, ChronicleShownOrHiddenMidTurnIsKept) {
  KeptGame kept(3);
  while (!kept.playersTurn()) kept.Step();
  kept.game->PressKey(Key::L, {true, false, false});
  kept.game->Close();
  const SaveReadResult read = ReadSavedGame(kept.store.writes.back(), SeededChecks());
  ASSERT_TRUE(read.game);
  EXPECT_TRUE(read.game->chronicleVisible);
}

TEST(KeptGame, AFailedSaveIsToldOnceAndTheGameGoesOn) {
  FakeView view;
  SeededRandom random(3);
  FakePlatform platform;
  FakeSaveStore store;
  store.fail = true;
  Game game(view, random, platform, TestAssets());
  game.KeepSavedGameIn(&store);
  game.Start(0);
  for (int step = 0; step < 200 && !game.ended(); ++step)
    game.commandButtons()[7] ? game.PressCommand(7) : game.ComputerTick();
  int told = 0;
  for (const ShownMessage& m : view.messages) {
    if (m.text.rfind("ゲームの続きを保存できませんでした。\r\n", 0) != 0) continue;
    ++told;
    EXPECT_EQ(
        m.text,
        "ゲームの続きを保存できませんでした。\r\nディスクがいっぱいです。\r\n保存先：/data/tarnel-save.txt");
    EXPECT_FALSE(m.autoClose);
  }
  EXPECT_EQ(told, 1);
  EXPECT_FALSE(game.ended());
  EXPECT_GT(game.turnsBegun(), 150);
}

// ---- the end of the game ------------------------------------------------------------

class KeptGameEnd : public GameFixture {
 protected:
  FakeSaveStore store;
  void Keep() { game->KeepSavedGameIn(&store); }
};

TEST_F(KeptGameEnd, VictoryAndDefeatRemoveTheSaveAClosedWindowKeepsIt) {
  // Victory: 曹操 holds all but 長安 (3) and takes it on his first turn.
  Keep();
  StartAs(1, DrawFor(2));
  ASSERT_EQ(store.writes.size(), 1u);
  for (ProvinceId p = 1; p <= kProvinces; ++p) world().province(p).owner = p == 3 ? 0 : 1;
  view.choices.push_back(1);
  random.Push({0.0, 0.5, 0.5, 0.5, 0.5, 0.0, 0.0, 0.0});
  game->PressProvinceIcon(2, MouseButton::Left);
  EXPECT_EQ(game->end(), GameEnd::Unified);
  EXPECT_EQ(store.removals, 1);

  // Defeat: the player's only province, 荊州, falls to 曹操's 襄陽.
  Reset();
  store = FakeSaveStore();
  Keep();
  StartAs(2, DrawFor(8));
  world().province(8).soldiers = 50;
  world().province(8).food = 60;
  world().province(10).soldiers = 0;
  world().province(12).soldiers = 30;
  view.choices.push_back(20);
  random.Push({0.0, 0.0, 0.0, 0.0, 0.0, 0.5, 0.5, 0.5, 0.9});
  game->ComputerTick();
  EXPECT_EQ(game->end(), GameEnd::Defeated);
  EXPECT_EQ(store.removals, 1);

  // Closing keeps it, written once more.
  Reset();
  store = FakeSaveStore();
  Keep();
  StartAs(1, DrawFor(2));
  game->Close();
  EXPECT_EQ(store.writes.size(), 2u);
  EXPECT_EQ(store.removals, 0);
}

// ---- resuming -----------------------------------------------------------------------

TEST(ResumedGame, ShowsTheMainWindowAsItStoodAndPlaysOnAsTheOriginal) {
  KeptGame original(3);
  // On to a player's turn some rounds in, after battles and a new year.
  while (original.game->turnsBegun() < 120 || !original.playersTurn()) original.Step();
  const SaveReadResult read = ReadSavedGame(original.store.writes.back(), SeededChecks());
  ASSERT_TRUE(read.game) << read.reason;

  FakeView view;
  SeededRandom random(12345);
  FakePlatform platform;
  FakeSaveStore store;
  Game resumed(view, random, platform, TestAssets());
  resumed.KeepSavedGameIn(&store);
  ASSERT_EQ(resumed.Resume(*read.game), "");

  const WorldState& w = original.game->world();
  const FakeView& seen = original.view;
  for (ProvinceId p = 1; p <= kProvinces; ++p) EXPECT_EQ(view.tooltips[p], seen.tooltips.at(p));
  EXPECT_EQ(view.yearLabel, seen.yearLabel);
  EXPECT_EQ(view.seasonLabel, seen.seasonLabel);
  EXPECT_EQ(view.chronicle, seen.chronicle);
  EXPECT_EQ(view.chronicleVisible, seen.chronicleVisible);
  ASSERT_EQ(view.paints.size(), 14u);
  for (const auto& [p, color] : view.paints) EXPECT_EQ(color, LordColor(w.province(p).owner)) << p;
  EXPECT_EQ(view.markerMoves, std::vector<ProvinceId>{w.currentProvince});
  ASSERT_EQ(view.panels.size(), 1u);
  EXPECT_EQ(view.panels[0].provinceName, seen.panels.back().provinceName);
  EXPECT_EQ(view.panels[0].values, seen.panels.back().values);
  EXPECT_EQ(view.panels[0].lordPortrait, seen.panels.back().lordPortrait);
  // The battle panel as the last battle left it.
  for (int side : {0, 1}) {
    EXPECT_EQ(view.captions[side], seen.captions[side]) << side;
    EXPECT_EQ(view.captionColors[side], seen.captionColors[side]) << side;
    EXPECT_EQ(view.barColors[side], seen.barColors[side]) << side;
    EXPECT_EQ(view.battlePortraits[side], seen.battlePortraits[side]) << side;
  }
  ASSERT_FALSE(seen.bars.empty());
  EXPECT_EQ(view.bars.back(), seen.bars.back());
  EXPECT_EQ(view.attackedProvince, seen.attackedProvince);
  EXPECT_FALSE(seen.captions[1].empty()) << "a battle was fought before the save";
  EXPECT_EQ(view.buttons, seen.buttons);
  EXPECT_EQ(view.timerArmed, seen.timerArmed);
  for (PersonId s = 0; s < kPersonSlots; ++s)
    EXPECT_EQ(resumed.world().person(s).portrait, w.person(s).portrait) << "slot " << s;
  EXPECT_TRUE(store.writes.empty()) << "nothing new to write yet";

  // Both go on alike, the player's presses included.
  for (int step = 0; step < 300 && !original.game->ended(); ++step) {
    original.Step();
    resumed.commandButtons()[7] ? resumed.PressCommand(7) : resumed.ComputerTick();
    ASSERT_EQ(WriteSavedGame(resumed.Capture()), WriteSavedGame(original.game->Capture()))
        << "step " << step;
  }
}

TEST(ResumedGame, DrawsThatCannotBeRestoredLeaveTheGameUntouched) {
  KeptGame original(3);
  const SaveReadResult read = ReadSavedGame(original.store.writes.back(), SeededChecks());
  ASSERT_TRUE(read.game);
  FakeView view;
  ScriptedRandom scripted;
  FakePlatform platform;
  Game game(view, scripted, platform, TestAssets());
  EXPECT_NE(game.Resume(*read.game), "");
  EXPECT_EQ(game.world().year, 0);
  EXPECT_EQ(game.turnsBegun(), 0);
  EXPECT_TRUE(view.paints.empty());
  EXPECT_TRUE(view.chronicle.empty());
}

}  // namespace
}  // namespace tarnel::testing
