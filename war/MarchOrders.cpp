/*
 * Turns a mouse press on a province icon into a report or an order. A non-left press shows the
 * province's report, and a left press orders a march from currentProvince. Marching to an own
 * province moves troops, while marching into another lord's province runs a battle, and either
 * ends the player's turn. A refusal or a cancelled attack leaves the turn open for another try.
 */
#include "war/MarchOrders.h"

#include <algorithm>

#include "turns/Scheduler.h"
#include "war/Battle.h"
#include "war/Transfer.h"
#include "world/Screen.h"
#include "world/Text.h"
#include "world/WorldRules.h"

namespace tarnel {

namespace {

bool IsNeighbour(const Province& from, ProvinceId to) {
  return std::find(from.neighbors.begin(), from.neighbors.end(), to) != from.neighbors.end();
}

void EndPlayersTurn(GameContext& game) {
  ShowProvincePanel(game);
  StartNextTurn(game);
}

void OrderMarch(GameContext& game) {
  WorldState& w = game.world();
  const Province& from = w.province(w.currentProvince);
  // A press on the player's own current province does nothing.
  if (w.targetProvince == w.currentProvince) return;
  if (!IsNeighbour(from, w.targetProvince)) {
    ShowMessage(game, Say(PhraseId::NotNeighbour), 0);
    return;
  }
  if (w.province(w.targetProvince).owner == w.currentLord) {
    TransferTroops(game);
    EndPlayersTurn(game);
    return;
  }
  if (from.soldiers < 1) {
    ShowMessage(game, Say(PhraseId::TooFewSoldiers), 0);
    return;
  }
  // An attack costs food equal to the soldiers sent, so this check keeps the attacking province's
  // food from going below 0.
  if (from.soldiers > from.food) {
    ShowMessage(game, Say(PhraseId::TooLittleFood), 0);
    return;
  }
  RunBattle(game);
  if (w.actingPerson == 0) return;  // the player cancelled the attack
  EndPlayersTurn(game);
}

}  // namespace

Phrase ProvinceReport(const WorldState& w, ProvinceId id) {
  const Province& p = w.province(id);
  return Say(PhraseId::ProvinceReport,
             {ProvinceArg(ProvinceName(id)), NameArg(w.person(p.owner).name), NumberArg(p.farmland),
              NumberArg(p.town), NumberArg(p.food), NumberArg(p.gold), NumberArg(p.soldiers),
              NumberArg(p.training), NumberArg(p.armament)});
}

void PressProvinceIcon(GameContext& game, int icon, MouseButton button) {
  WorldState& w = game.world();
  // Presses count only while the current province belongs to the player.
  if (w.province(w.currentProvince).owner != w.playerLord) return;
  // Icons 0..13 stand for provinces 1..14.
  w.targetProvince = icon + 1;
  if (button != MouseButton::Left) {
    ShowMessage(game, ProvinceReport(w, w.targetProvince), w.province(w.targetProvince).owner);
    return;
  }
  OrderMarch(game);
}

}  // namespace tarnel
