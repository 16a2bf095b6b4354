/*
 * Runs one battle of currentProvince against targetProvince. An attacker and a defender are
 * chosen, either asked of the player, planned or drawn, and the battle panel is captioned. Soldier
 * counts are then multiplied by 1000, and three draws fix each side's hit per exchange and the
 * exchange limit. The exchanges run one at a time when the view draws the bars, and in a single
 * step otherwise. Counts are then turned back into whole soldiers and the defender's province is
 * devastated. A wiped-out defender hands the province over through TakeProvince and
 * ConquerProvince, which reads the battleScale set here.
 */
#include "war/Battle.h"

#include <algorithm>
#include <limits>

#include "ending/GameEnd.h"
#include "people/SlotOperations.h"
#include "turns/Chooser.h"
#include "war/Transfer.h"
#include "world/Screen.h"
#include "world/WorldRules.h"

namespace tarnel {

namespace {

constexpr BattleSide kA = BattleSide::Attacker;
constexpr BattleSide kD = BattleSide::Defender;

// Run before every battle so nothing of the last one shows: both captions are emptied, both
// portraits become slot 0's blank face, and both bars take palette colour 15.
void ClearBattlePanel(GameContext& game) {
  const Rgb panelWhite = PaletteColor(15);
  for (BattleSide side : {kA, kD}) {
    SetBattleCaption(game, side, Literal(""));
    SetBattleBarColor(game, side, panelWhite);
    SetBattlePortrait(game, side, 0);
  }
}

// A person's name followed by his lord's, the pair every army phrase takes; TakeProvince appends a
// second pair for the victor.
std::vector<PhraseArg> ArmyArgs(const WorldState& w, PersonId person, LordId lord) {
  return {NameArg(w.person(person).name), NameArg(w.person(lord).name)};
}

Phrase ArmyOf(const WorldState& w, PersonId person, LordId lord) {
  return {PhraseId::ArmyOf, ArmyArgs(w, person, lord)};
}

// Returns false when the player cancelled.
bool ChooseAttacker(GameContext& game) {
  WorldState& w = game.world();
  const LordId owner = w.province(w.currentProvince).owner;
  if (owner == w.playerLord) {
    w.actingPerson = 0;
    w.actingPerson = ChoosePerson(game, owner, Say(PhraseId::AskWhoAttacks), true);
    if (w.actingPerson == 0) return false;
    // The empty array turns all eight command buttons off once the player has named an attacker.
    game.SetCommandButtons({});
  } else {
    // A computer lord's attacker is drawn from its candidates; RunBattleLedBy bypasses this choice
    // altogether.
    w.actingPerson = PickRandomCandidate(game, owner);
  }
  return true;
}

// A planner's defender must be one of the lord's candidates; any other
// answer is taken as the lord himself, who is always one.
PersonId ValidDefender(const WorldState& w, LordId owner, PersonId chosen) {
  for (PersonId id : ListCandidates(w, owner))
    if (id == chosen) return chosen;
  return owner;
}

void ChooseDefender(GameContext& game) {
  WorldState& w = game.world();
  const LordId owner = w.province(w.targetProvince).owner;
  if (owner == w.playerLord) {
    // The player cannot refuse the defence of his own province.
    w.defendingPerson = 0;
    // The chooser is asked again until it returns a person, so a cancel here only brings the
    // question back.
    while (w.defendingPerson == 0)
      w.defendingPerson = ChoosePerson(game, owner, Say(PhraseId::AskWhoDefends), false);
  } else if (LordPlanner* planner = game.PlannerOf(owner)) {
    w.defendingPerson = ValidDefender(w, owner, planner->PlanDefence(w));
  } else {
    w.defendingPerson = PickRandomCandidate(game, owner);
  }
}

// attack is what the defenders lose each exchange and defence what the attackers lose; limit + 1
// is the most exchanges fought.
struct Hits {
  int attack = 0;
  int defence = 0;
  int limit = 0;
};

Hits DrawHits(GameContext& game, int wA, int wD) {
  const WorldState& w = game.world();
  const Province& a = w.province(w.currentProvince);
  const Province& d = w.province(w.targetProvince);
  const double scale = w.battleScale;
  // These three draws are taken in this order in every battle, whether the bars are drawn or not,
  // so the draws that follow a battle do not depend on the view.
  const double r1 = game.Draw();
  const double r2 = game.Draw();
  const double r3 = game.Draw();
  Hits h;
  // Example at scale 100 with defender town 50, r1 0.5, wA 60, armament 90 and training 50: 360 +
  // 30 + 10 = 400, times 0.5 is 200, times 0.5 for the town is 100, over 10 is 10, so each
  // exchange takes 11.
  h.attack = 1 + IntOf((0.01 * scale) * (1 - 0.01 * d.town) *
                       (r1 * (6 * wA + a.armament / 3.0 + a.training / 5.0)) / 10);
  // The scale works the other way here. At scale 50 this factor is 2 while the attack's is 0.5, so
  // compared with scale 100 the defence is four times stronger relative to the attack.
  h.defence = 1 + IntOf((100 / scale) * (r2 * (6 * wD + d.armament / 3.0 + d.training / 5.0)) / 10);
  // At scale 100 this is IntOf(r3 * 4500) + 1000, roughly 1000 to 5500; at scale 50 it is roughly
  // half of that.
  h.limit = IntOf(r3 * (scale * 4500 / 100)) + IntOf(scale * 1000 / 100);
  return h;
}

// Exchange by exchange, with the bars sized after each one.
void FightExchangesOneByOne(GameContext& game, Hits h) {
  WorldState& w = game.world();
  // These are references into the provinces, so each exchange changes the world directly and
  // UpdateBattleBars reads the new counts.
  int& attackers = w.province(w.currentProvince).soldiers;
  int& defenders = w.province(w.targetProvince).soldiers;
  for (int i = 0; i <= h.limit; ++i) {
    // A side already below 1 deals nothing; it matters only in the first exchange, since the loop
    // stops as soon as a side reaches 0.
    if (attackers < 1) h.attack = 0;
    if (defenders < 1) h.defence = 0;
    attackers -= h.defence;
    defenders -= h.attack;
    if (attackers < 1) attackers = 0;
    if (defenders < 1) defenders = 0;
    UpdateBattleBars(game);
    if (attackers == 0 || defenders == 0) break;
  }
}

// Exchanges needed to bring `soldiers` (1 or more) below 1 at `hit` a time.
long long ExchangesToFall(int soldiers, int hit) {
  // Example: 2500 soldiers at 300 a hit fall after (2500 + 299) / 300 = 9 exchanges, because 8
  // exchanges take only 2400.
  if (hit < 1) return std::numeric_limits<long long>::max();  // they never fall
  return (soldiers + hit - 1LL) / hit;
}

// The same fight when nobody watches the bars, in one step: a battle can
// run 5,500 exchanges, and a simulated game fights hundreds of battles.
// Both sides lose their hit in every exchange until one of them falls
// below 1 or the limit runs out; a side that starts below 1 deals nothing,
// and then the first exchange ends the fight.
void FightExchangesAtOnce(GameContext& game, Hits h) {
  WorldState& w = game.world();
  int& attackers = w.province(w.currentProvince).soldiers;
  int& defenders = w.province(w.targetProvince).soldiers;
  // The loop runs i from 0 to limit, so it makes limit + 1 exchanges at most. long long keeps
  // exchanges * hit out of int range.
  long long exchanges = h.limit + 1LL;
  if (attackers < 1 || defenders < 1) {
    if (attackers < 1) h.attack = 0;
    if (defenders < 1) h.defence = 0;
    exchanges = std::min(exchanges, 1LL);
  } else {
    // Both sides lose every exchange at once, so the fight stops at whichever comes first: the
    // limit or either side's fall.
    exchanges = std::min(
        {exchanges, ExchangesToFall(attackers, h.defence), ExchangesToFall(defenders, h.attack)});
  }
  if (exchanges < 1) return;
  // The max clamps a side at 0, just as the loop clamps each exchange.
  attackers = static_cast<int>(std::max(0LL, attackers - exchanges * h.defence));
  defenders = static_cast<int>(std::max(0LL, defenders - exchanges * h.attack));
}

void FightExchanges(GameContext& game, Hits h) {
  if (game.view().DrawsBattleBars()) {
    FightExchangesOneByOne(game, h);
  } else {
    FightExchangesAtOnce(game, h);
  }
}

void Devastate(Province& p) {
  // Example: town 100 becomes 90. A town of 21 drops below 20 and is then raised back to 20.
  p.town = IntOf(p.town * 0.9);
  p.farmland = IntOf(p.farmland * 0.9);
  if (p.town < 20) p.town = 20;
  if (p.farmland < 20) p.farmland = 20;
}

// Only the slot's age, abilities, parent, acted mark and face are cleared; the name is left in
// place.
void ClearSlainDefender(WorldState& w, PersonId slot) {
  Person& p = w.person(slot);
  p.birthYear = 0;
  p.politics = 0;
  p.war = 0;
  p.parentName.clear();
  p.hasActed = 0;
  GiveBlankFace(p);
}

void TakeProvince(GameContext& game) {
  WorldState& w = game.world();
  const LordId targetOwner = w.province(w.targetProvince).owner;
  const Person& defender = w.person(w.defendingPerson);
  const double r4 = game.Draw();  // drawn even when the defender cannot be slain
  // Slots 9 and below are never slain. A lower war gives a smaller factor, and the defender dies
  // when IntOf of the draw times that factor is 0.
  if (w.defendingPerson > 9 && IntOf(r4 * IntOf(defender.war / 3.0 + 1)) == 0) {
    Phrase slain{PhraseId::DefenderSlain, ArmyArgs(w, w.defendingPerson, targetOwner)};
    // The phrase names the fallen defender and his lord first, then the victor and his lord.
    for (PhraseArg& arg : ArmyArgs(w, w.actingPerson, w.currentLord)) slain.args.push_back(arg);
    ShowMessage(game, slain, w.defendingPerson, true);
    AppendChronicle(game, slain);
    ClearSlainDefender(w, w.defendingPerson);
  }
  Phrase conquered{PhraseId::Conquered, ArmyArgs(w, w.actingPerson, w.currentLord)};
  conquered.args.push_back(ProvinceArg(TrimmedProvinceName(w.targetProvince)));
  AppendChronicle(game, conquered);
  // ConquerProvince reads w.battleScale, which FightBattle set before the exchanges.
  ConquerProvince(game);
}

void TestForEnd(GameContext& game) {
  const WorldState& w = game.world();
  // In the demo the end is judged for the lord who owns the attacking province, and losing every
  // province never ends it.
  const bool demo = w.playerLord == kDemoPlayer;
  const LordId lord = demo ? w.province(w.currentProvince).owner : w.playerLord;
  const int held = CountProvincesOf(w, lord);
  if (held == 0 && !demo) GameOver(game);
  // Holding all kProvinces provinces ends the game in unification for that lord.
  if (held == kProvinces) CelebrateUnification(game, lord);
}

// The battle from the attacker's caption on, actingPerson chosen.
void FightBattle(GameContext& game) {
  WorldState& w = game.world();
  const LordId attackerLord = w.province(w.currentProvince).owner;
  SetBattleCaptionColor(game, kA, LordColor(attackerLord));
  SetBattleCaption(game, kA, ArmyOf(w, w.actingPerson, w.currentLord));
  SetBattlePortrait(game, kA, w.actingPerson);
  SetAttackedProvince(game, ProvinceName(w.targetProvince));
  Phrase invaded{PhraseId::Invaded, ArmyArgs(w, w.actingPerson, w.currentLord)};
  invaded.args.push_back(ProvinceArg(TrimmedProvinceName(w.targetProvince)));
  // The invasion message appears before the defender is chosen, so the player defending sees it
  // first.
  ShowMessage(game, invaded, w.actingPerson, true);

  ChooseDefender(game);
  // The owner is read after ChooseDefender; an owner of 0 is neutral and keeps the blank portrait.
  const LordId defenderLord = w.province(w.targetProvince).owner;
  SetBattleCaptionColor(game, kD, LordColor(defenderLord));
  SetBattleCaption(game, kD, ArmyOf(w, w.defendingPerson, defenderLord));
  // A neutral province's defender fights with slot 0's blank face.
  SetBattlePortrait(game, kD, defenderLord != 0 ? w.defendingPerson : 0);

  // Set before the exchanges because DrawHits scales the hits and limit by it, and ConquerProvince
  // reads it afterwards.
  w.battleScale = BattleScale(w, w.targetProvince);
  Province& attacker = w.province(w.currentProvince);
  Province& defender = w.province(w.targetProvince);
  attacker.food -= attacker.soldiers;  // the attacker pays food equal to its soldiers
  // The fight counts in thousandths: 5 soldiers become 5000, and BarWidth expects thousandths.
  attacker.soldiers *= 1000;
  defender.soldiers *= 1000;
  UpdateBattleBars(game);
  SetBattleBarColor(game, kA, LordColor(attackerLord));
  SetBattleBarColor(game, kD, LordColor(defenderLord));

  Person& a = w.person(w.actingPerson);
  Person& d = w.person(w.defendingPerson);
  const int wA = EffectiveAbility(a, a.war);
  const int wD = EffectiveAbility(d, d.war);
  FightExchanges(game, DrawHits(game, wA, wD));
  // The bars stand where the last exchange left them, drawn or not.
  RememberBattleBars(game, BarWidth(attacker.soldiers), BarWidth(defender.soldiers));
  // Both leaders count as having acted this turn, win or lose.
  a.hasActed = 1;
  d.hasActed = 1;

  // Integer division drops the remainder: 2999 thousandths leave 2 soldiers, and 999 leave 0.
  attacker.soldiers /= 1000;
  defender.soldiers /= 1000;
  // Devastation comes before the outcome checks, so the defender's province loses town and
  // farmland whichever side wins.
  Devastate(defender);
  // A wiped-out attacker ends the battle here, before the repaint, the tooltips and the end test.
  // If both sides fall to 0, the province stays with its owner.
  if (attacker.soldiers == 0) return;
  if (defender.soldiers == 0) TakeProvince(game);

  PaintProvince(game, w.targetProvince);
  RewriteTooltip(game, w.targetProvince);
  RewriteTooltip(game, w.currentProvince);
  TestForEnd(game);
}

}  // namespace

// Example: 1 thousandth gives width 1, 1031 gives 2, and 5000 gives 5000 / 1031 + 1 = 5.
int BarWidth(int soldiers) { return soldiers > 0 ? soldiers / 1031 + 1 : 0; }

// Counted before any province changes hands: a lord who holds only the target fights at 50, and
// ConquerProvince then makes him surrender.
int BattleScale(const WorldState& w, ProvinceId target) {
  const int n = CountProvincesOf(w, w.province(target).owner);
  return n == 1 ? 50 : n == 2 ? 75 : 100;
}

void UpdateBattleBars(GameContext& game) {
  // Without drawn bars nothing is shown; RememberBattleBars still records the final widths after
  // the fight.
  if (!game.view().DrawsBattleBars()) return;
  const WorldState& w = game.world();
  game.view().SetBattleBars(BarWidth(w.province(w.currentProvince).soldiers),
                            BarWidth(w.province(w.targetProvince).soldiers));
}

void RunBattle(GameContext& game) {
  ClearBattlePanel(game);
  // A cancel leaves actingPerson 0 and fights nothing; OrderMarch reads that 0 as the cancel.
  if (!ChooseAttacker(game)) return;
  FightBattle(game);
}

void RunBattleLedBy(GameContext& game, PersonId attacker) {
  ClearBattlePanel(game);
  // The attacker is taken as given, so no chooser is shown and the command buttons are left as
  // they are.
  game.world().actingPerson = attacker;
  FightBattle(game);
}

}  // namespace tarnel
