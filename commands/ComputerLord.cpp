/*
 * Runs the turns of provinces that are not the player's. A lord with a planner has its order
 * checked against the player's rules and then carried out. Otherwise a random candidate acts on a
 * decision value: it is drawn, overridden step by step from the province's state, then mapped to a
 * domestic command or a march. Every turn ends with StartNextTurn. The draws from game.Draw() come
 * in a fixed order, so moving a step shifts every later draw of a seeded game.
 */
#include "commands/ComputerLord.h"

#include <algorithm>

#include "commands/DomesticCommands.h"
#include "turns/Chooser.h"
#include "turns/Scheduler.h"
#include "war/Battle.h"
#include "war/Transfer.h"
#include "world/WorldRules.h"

namespace tarnel {

namespace {

// kMarch is the decision value that means march on a neighbour, handled by ChooseMarchTarget.
constexpr int kMarch = 9;

// Decision values are not CommandTable indexes. Several values share one command, which weights
// the first draw: 7, 8 and 10 all develop farmland.
void CarryOut(GameContext& game, int c) {
  switch (c) {
    case 1: InspectDomain(game); break;
    case 2:
    case 11:
    case 14: BuildTown(game); break;
    case 3:
    case 12:
    case 13: RecruitSoldiers(game); break;
    case 4: TrainSoldiers(game); break;
    case 5: BuildArmament(game); break;
    case 6: BuyFood(game); break;
    case 7:
    case 8:
    case 10: DevelopFarmland(game); break;
    case kMarch: ChooseMarchTarget(game); break;
    default: break;  // 0: a neutral province does nothing
  }
}

}  // namespace

// Each later override beats the earlier ones. Take soldiers 40, a war of 35 and farmland 30: 40 <
// 45 forces 3, and 40 > 30 then turns it into 7. Gold below 1 finally makes it 1, inspection,
// whatever came before.
int DecideComputerAction(GameContext& game) {
  WorldState& w = game.world();
  const Province& p = w.province(w.currentProvince);
  int c = IntOf(game.Draw() * 15 + 1);
  // Any weak neighbour, own or foreign; an empty slot reads as 0 soldiers.
  for (ProvinceId n : p.neighbors)
    if (w.province(n).soldiers * 2 < p.soldiers) c = kMarch;
  // This draw is made on every call, even when a weak neighbour has already chosen a march.
  if (p.soldiers > 15 + game.Draw() * 10) c = kMarch;
  if (c > 14) c = kMarch;
  // A march with less food than soldiers becomes 6, 7 or 8, which buy food or develop farmland.
  // This third draw is made only in that case.
  if (c == kMarch && p.food < p.soldiers) c = 6 + IntOf(game.Draw() * 3);
  // This reads actingPerson, so RunComputerTurn must set it before calling.
  if (p.soldiers < w.person(w.actingPerson).war + 10) c = 3;
  if (c == 3 && p.soldiers > p.farmland) c = 7;
  if (p.gold < 1) c = 1;
  return c;
}

// Command 7 is open to anyone. Command 6 needs a candidate but no gold. A move onto the lord's own
// neighbour needs no candidate. An attack needs a candidate and 1 ≤ soldiers ≤ food: for example,
// 30 soldiers with 20 food are refused.
bool OrderIsOpen(const WorldState& w, const TurnOrder& order) {
  const Province& p = w.province(w.currentProvince);
  const bool candidate = [&] {
    for (PersonId id : ListCandidates(w, p.owner))
      if (id == order.person) return true;
    return false;
  }();
  if (order.kind == TurnOrder::Kind::Command) {
    if (order.command == 7) return true;
    if (order.command < 0 || order.command > 7 || !candidate) return false;
    return order.command == 6 || p.gold >= 1;
  }
  const bool neighbour = order.target != 0 && std::find(p.neighbors.begin(), p.neighbors.end(),
                                                        order.target) != p.neighbors.end();
  if (!neighbour) return false;
  if (w.province(order.target).owner == p.owner) return true;
  return candidate && p.soldiers >= 1 && p.soldiers <= p.food;
}

// actingPerson is set only for commands. A march sets targetProvince first, then moves troops if
// the target belongs to currentLord and fights otherwise.
void CarryOutOrder(GameContext& game, const TurnOrder& order) {
  WorldState& w = game.world();
  if (!OrderIsOpen(w, order)) return;
  if (order.kind == TurnOrder::Kind::Command) {
    if (order.command == 7) return;
    w.actingPerson = order.person;
    RunCommand(game, order.command);
    return;
  }
  w.targetProvince = order.target;
  if (w.province(order.target).owner == w.currentLord)
    TransferTroops(game);
  else
    RunBattleLedBy(game, order.person);
}

void RunComputerTurn(GameContext& game) {
  WorldState& w = game.world();
  if (LordPlanner* planner = game.PlannerOf(w.currentLord)) {
    CarryOutOrder(game, planner->PlanTurn(w));
  } else if (w.currentLord != 0) {
    w.actingPerson = PickRandomCandidate(game, w.province(w.currentProvince).owner);
    CarryOut(game, DecideComputerAction(game));
  }
  StartNextTurn(game);
}

// A random slot 1..3 is picked, falling back to slot 1 if it is empty. The loop then overrides it
// with the last weak foreign neighbour. For example, with neighbours {4, 0, 7} and 40 soldiers,
// where 4 holds 10 and 7 holds 15, both foreign, slot 3 wins.
void ChooseMarchTarget(GameContext& game) {
  WorldState& w = game.world();
  const Province& p = w.province(w.currentProvince);
  int a = IntOf(game.Draw() * 3) + 1;
  if (p.neighbors[static_cast<std::size_t>(a - 1)] == 0) a = 1;
  for (int i = 1; i <= 3; ++i) {
    const ProvinceId n = p.neighbors[static_cast<std::size_t>(i - 1)];
    if (n != 0 && w.province(n).soldiers * 2 < p.soldiers && w.province(n).owner != p.owner)
      a = i;  // the last weak foreign neighbour wins
  }
  w.targetProvince = p.neighbors[static_cast<std::size_t>(a - 1)];
  if (w.currentLord == w.province(w.targetProvince).owner)
    TransferTroops(game);
  else
    RunBattle(game);
}

}  // namespace tarnel
