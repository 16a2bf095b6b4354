/*
 * Begins each turn. It closes a finished round first, then draws a province that has not moved,
 * marks it and hands control to its owner. CloseRound clears every moved flag once all 14 have
 * moved, so the draw that follows always finds an unmoved province.
 */
#include "turns/Scheduler.h"

#include "commands/CommandTable.h"
#include "turns/Calendar.h"
#include "world/Screen.h"
#include "world/WorldRules.h"

namespace tarnel {

namespace {

// A draw that lands on a province that has moved goes on upward, 14 wrapping to 1.
ProvinceId DrawUnmovedProvince(GameContext& game) {
  WorldState& w = game.world();
  // A draw of 0.5 gives IntOf(8.0), province 8.
  ProvinceId p = IntOf(game.Draw() * kProvinces + 1);
  while (w.province(p).hasMoved == 1) {
    // With 13 and 14 moved, a draw landing on 13 steps to 14, then wraps to 1.
    ++p;
    if (p == kProvinces + 1) p = 1;
  }
  return p;
}

void HandToPlayer(GameContext& game) {
  game.SetComputerTimer(false);
  ShowProvincePanel(game);
  game.SetCommandButtons(
      CommandButtonsFor(game.world().province(game.world().currentProvince).gold));
}

void HandToComputer(GameContext& game) {
  game.SetCommandButtons({});
  game.SetComputerTimer(true);
}

}  // namespace

void StartNextTurn(GameContext& game) {
  RefreshMapLabels(game);
  CloseRound(game);
  WorldState& w = game.world();
  w.currentProvince = DrawUnmovedProvince(game);
  // Marked before handing over, so no later draw this round can land here again.
  w.province(w.currentProvince).hasMoved = 1;
  w.currentLord = w.province(w.currentProvince).owner;
  game.view().MoveMarker(w.currentProvince);
  if (w.currentLord == w.playerLord)
    HandToPlayer(game);
  else
    HandToComputer(game);
  game.NoteTurnBegun();
}

}  // namespace tarnel
