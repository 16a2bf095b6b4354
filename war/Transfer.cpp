/*
 * Moves stores between currentProvince and targetProvince. TransferTroops sends half of each store
 * to an own province, up to a cap on what the receiver holds. ConquerProvince gives the newly
 * taken province half of the winner's soldiers and half of their pooled stores. A conquest made at
 * battleScale 50 also strips the defending lord.
 */
#include "war/Transfer.h"

#include "world/Screen.h"
#include "world/WorldRules.h"

namespace tarnel {

namespace {

// Example: given 80 and held 70 with cap 100, half is 40, but 70 + 40 exceeds 100, so only 30
// moves.
int AmountToMove(int given, int held, int cap) {
  int amount = IntOf(given / 2.0);
  if (amount + held > cap) amount = cap - held;
  return amount;
}

void Surrender(GameContext& game, LordId lord) {
  WorldState& w = game.world();
  const Phrase text = Say(PhraseId::Surrendered, {NameArg(w.person(lord).name)});
  ShowMessage(game, text, lord, true);
  AppendChronicle(game, text);
  Person& p = w.person(lord);
  p.birthYear = 0;
  p.war = 0;
  p.politics = 0;
  p.hasActed = 0;
  p.parentName.clear();
}

// Pools the two provinces' stores; the conquered one gets the smaller half.
void Pool(int& winner, int& conquered) {
  const int s = winner + conquered;
  conquered = IntOf(s / 2.0);
  winner = s - conquered;
}

}  // namespace

void TransferTroops(GameContext& game) {
  WorldState& w = game.world();
  Province& g = w.province(w.currentProvince);
  Province& r = w.province(w.targetProvince);
  const int m = AmountToMove(g.soldiers, r.soldiers, 100);
  const int food = AmountToMove(g.food, r.food, 200);
  const int gold = AmountToMove(g.gold, r.gold, 200);
  const int armament = AmountToMove(g.armament, r.armament, 100);
  g.soldiers -= m;
  r.soldiers += m;
  g.food -= food;
  r.food += food;
  g.gold -= gold;
  r.gold += gold;
  g.armament -= armament;
  r.armament += armament;
  if (m > 0) {
    // The receiver's soldiers already include m, and m counts once more in
    // the denominator: the game's own blend, not a weighted mean.
    const int sr = r.soldiers;
    // Example: a receiver at training 40 holds 30 soldiers after gaining 10 from a giver at
    // training 80: (40 * 30 + 10 * 80) / 40 = 50.
    r.training = IntOf(static_cast<double>(r.training * sr + m * g.training) / (sr + m));
  }
}

void ConquerProvince(GameContext& game) {
  WorldState& w = game.world();
  Province& target = w.province(w.targetProvince);
  // battleScale still holds FightBattle's value; 50 means the target was its lord's only province,
  // and owner 0 is no lord.
  if (w.battleScale == 50 && target.owner != 0) Surrender(game, target.owner);
  Province& winner = w.province(w.currentProvince);
  // Soldiers are whole again at this point, because FightBattle divided by 1000 before calling
  // TakeProvince.
  const int half = IntOf(winner.soldiers / 2.0);
  winner.soldiers -= half;
  target.soldiers = half;
  Pool(winner.armament, target.armament);
  Pool(winner.food, target.food);
  Pool(winner.gold, target.gold);
  // The new province takes the winner's training, whatever it had before.
  target.training = winner.training;
  target.owner = w.currentLord;
}

}  // namespace tarnel
