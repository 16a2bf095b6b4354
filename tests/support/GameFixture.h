#pragma once
// A started game with a recording view, scripted draws and a fake platform.

#include <gtest/gtest.h>

#include <memory>

#include "game/Game.h"
#include "support/FakePlatform.h"
#include "support/FakeView.h"
#include "support/ScriptedRandom.h"

namespace tarnel::testing {

// 32×32 grey squares for every occupied roster slot, so portraits can be told apart.
GameAssets TestAssets();

class GameFixture : public ::testing::Test {
 protected:
  FakeView view;
  ScriptedRandom random;
  FakePlatform platform;
  std::unique_ptr<Game> game;

  void SetUp() override { Reset(); }
  // A fresh game with a fresh view, draws and platform (for tables of cases).
  void Reset() {
    game.reset();
    view = FakeView();
    random = ScriptedRandom();
    platform = FakePlatform();
    game = std::make_unique<Game>(view, random, platform, TestAssets());
  }
  WorldState& world() { return game->world(); }
  // Starts a game for lord (1..3, or 9 for the demo) with the first
  // province drawn by `firstDraw`.
  void StartAs(LordId lord, double firstDraw = 0.0) {
    random.Push(firstDraw);
    game->Start(lord == kDemoPlayer ? 8 : lord - 1);
  }
  // Province p moves next: every other province is marked as moved except
  // p, so the next draw lands on p whatever it is.
  void MakeTurnOf(ProvinceId p) {
    world().currentProvince = p;
    world().currentLord = world().province(p).owner;
  }
};

}  // namespace tarnel::testing

namespace tarnel::testing {

// The draw that makes Int(r × 14 + 1) land on province p.
inline double DrawFor(ProvinceId p) { return (p - 0.5) / 14.0; }

}  // namespace tarnel::testing
