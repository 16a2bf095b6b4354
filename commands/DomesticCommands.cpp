/*
 * Carries out the domestic commands on the current province with the acting person. The six paying
 * commands share RaiseValue: effort, one draw, a gain, the caps, then 1 gold. Inspection makes
 * three small draws and pays nothing. RunCommand dispatches by table index. PressCommandButton is
 * the player's path: it chooses a person, runs the command, refreshes the panel and passes the
 * turn.
 */
#include "commands/DomesticCommands.h"

#include <algorithm>

#include "commands/CommandTable.h"
#include "turns/Chooser.h"
#include "turns/Scheduler.h"
#include "world/Screen.h"
#include "world/WorldRules.h"

namespace tarnel {

namespace {

enum class Ability { War, Politics };

// e: the person's effective ability plus one, from his state before this command.
double Effort(const Person& person, Ability ability) {
  // Effort is read before the command changes anything, so this turn's gain uses the old values.
  const int value = ability == Ability::War ? person.war : person.politics;
  return EffectiveAbility(person, value) + 1;
}

Province& Current(GameContext& game) { return game.world().province(game.world().currentProvince); }
Person& Actor(GameContext& game) { return game.world().person(game.world().actingPerson); }

// The six paying commands differ only in ability, value and gain.
template <typename Gain>
void RaiseValue(GameContext& game, Ability ability, int Province::*field, Gain gain) {
  // The order matters: effort, then the draw, then the gain. FinishCommand then caps the value,
  // and only afterwards is gold lowered; gold is never capped. With e 51 and r 0.5, SlowGain is
  // 30.6 before IntOf.
  const double e = Effort(Actor(game), ability);
  const double r = game.Draw();
  Current(game).*field += IntOf(gain(r, e));
  FinishCommand(game);
  Current(game).gold -= 1;
}

double SlowGain(double r, double e) { return (r * e + e) / 2.5; }
double FastGain(double r, double e) { return (r * e + e) / 1.5; }
// This gain grows with e squared. With e 51 and r 0.5 it is 1351.5, which FinishCommand then
// clamps to the food cap of 200.
double FoodGain(double r, double e) { return r * e * e + e; }

}  // namespace

void DevelopFarmland(GameContext& g) {
  RaiseValue(g, Ability::Politics, &Province::farmland, SlowGain);
}
void BuildTown(GameContext& g) { RaiseValue(g, Ability::Politics, &Province::town, SlowGain); }
void RecruitSoldiers(GameContext& g) { RaiseValue(g, Ability::War, &Province::soldiers, SlowGain); }
void TrainSoldiers(GameContext& g) { RaiseValue(g, Ability::War, &Province::training, FastGain); }
void BuildArmament(GameContext& g) { RaiseValue(g, Ability::War, &Province::armament, FastGain); }
void BuyFood(GameContext& g) { RaiseValue(g, Ability::Politics, &Province::food, FoodGain); }

// Inspection spends no gold and marks the person as having acted like the others.
void InspectDomain(GameContext& game) {
  // One draw per value, in this order.
  Current(game).farmland += IntOf(game.Draw() * 2);
  Current(game).town += IntOf(game.Draw() * 2);
  Current(game).training += IntOf(game.Draw() * 2);
  FinishCommand(game);
}

// The caps are upper bounds only: 100 for five values and 200 for food. Nothing here keeps a value
// from going below zero.
void FinishCommand(GameContext& game) {
  Province& p = Current(game);
  p.farmland = std::min(p.farmland, 100);
  p.town = std::min(p.town, 100);
  p.soldiers = std::min(p.soldiers, 100);
  p.training = std::min(p.training, 100);
  p.armament = std::min(p.armament, 100);
  p.food = std::min(p.food, 200);
  Actor(game).hasActed = 1;
}

// An index out of range, or 無行動's null run, changes nothing.
void RunCommand(GameContext& game, int index) {
  if (index < 0 || index >= kCommandCount) return;
  if (const auto run = kDomesticCommands[std::size_t(index)].run) run(game);
}

// Only commands with a run ask for a person. A cancelled chooser (0) returns before the panel and
// the next turn, so the player keeps the turn. 無行動 passes the turn without asking anyone.
void PressCommandButton(GameContext& game, int index) {
  WorldState& w = game.world();
  if (index >= 0 && index < kCommandCount && kDomesticCommands[std::size_t(index)].run) {
    w.actingPerson =
        ChoosePerson(game, w.province(w.currentProvince).owner, Say(PhraseId::AskWhoActs), true);
    if (w.actingPerson == 0) return;  // the turn stays with the player
  }
  RunCommand(game, index);
  ShowProvincePanel(game);
  StartNextTurn(game);
}

}  // namespace tarnel
