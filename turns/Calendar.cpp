#include "turns/Calendar.h"

#include "people/LifeEvents.h"
#include "world/History.h"
#include "world/Screen.h"
#include "world/WorldRules.h"

namespace tarnel {

namespace {

bool AllProvincesMoved(const WorldState& w) {
  for (ProvinceId p = 1; p <= kProvinces; ++p)
    if (w.province(p).hasMoved != 1) return false;
  return true;
}

void ClearFlags(WorldState& w) {
  for (ProvinceId p = 1; p <= kProvinces; ++p) w.province(p).hasMoved = 0;
  for (auto& person : w.persons) person.hasActed = 0;
}

void AnnounceComingOfAge(GameContext& game, PersonId slot, LordId lord) {
  const WorldState& w = game.world();
  const Person& p = w.person(slot);
  const std::string& lordName = w.person(lord).name;
  const Phrase text =
      p.parentName.empty()
          ? Say(PhraseId::JoinedStranger, {NameArg(p.name), NameArg(lordName)})
          : Say(PhraseId::JoinedChild, {NameArg(p.name), NameArg(p.parentName), NameArg(lordName)});
  ShowMessage(game, text, slot, true);
  AppendChronicle(game, text);
}

// The two age tests of one slot; an empty slot meets them too, which is how
// newcomers get their chance.
void TestSlotForDeath(GameContext& game, PersonId slot) {
  const double r1 = game.Draw();
  const double r2 = game.Draw();
  if (Age(game.world(), slot) > 45 + r1 * 99 && r2 * 3 < 1) RunLifeEvent(game, slot);
  const double r3 = game.Draw();
  if (Age(game.world(), slot) > 60 + r3 * 9) RunLifeEvent(game, slot);
}

void TurnTheYear(GameContext& game) {
  WorldState& w = game.world();
  const int newYear = w.year + 1;
  if (game.yearLimit() && newYear >= *game.yearLimit()) {
    w.year = newYear;
    game.EndProgram(GameEnd::YearLimit);
  }
  w.year = newYear;
  ShowYear(game);
  AppendChronicle(game, Say(PhraseId::YearLine, {NumberArg(w.year)}));
  for (LordId lord = 1; lord <= 3; ++lord) {
    // A faction whose lord slot is already empty is passed over whole.
    if (w.person(lord).birthYear == 0) continue;
    TestSlotForDeath(game, lord);
    for (int j = 0; j <= 9; ++j) {
      const PersonId slot = lord * 10 + j;
      TestSlotForDeath(game, slot);
      if (Age(w, slot) == 20) AnnounceComingOfAge(game, slot, lord);
    }
  }
}

}  // namespace

void PayUpkeep(Province& p) {
  p.food = p.food + p.farmland - p.soldiers;
  p.gold = p.gold + IntOf(p.town / 10.0) + 1;
  if (p.food < 0) {
    p.food = 0;
    p.soldiers = IntOf(p.soldiers * 0.5);
  }
  if (p.food > 200) p.food = 200;
  if (p.gold > 200) p.gold = 200;
}

void CloseRound(GameContext& game) {
  WorldState& w = game.world();
  if (!AllProvincesMoved(w)) return;
  // The season ends with its 14th turn: it is recorded before the upkeep
  // and the new year's deaths, which belong to the next one.
  w.history.push_back(CountForces(w));
  game.view().UpdateWarChart(WarChartOf(w));
  ClearFlags(w);
  w.season += 1;
  if (w.season == 5) {
    w.season = 1;
    for (ProvinceId p = 1; p <= kProvinces; ++p) PayUpkeep(w.province(p));
  }
  ShowSeason(game);
  if (w.season != 3) return;
  TurnTheYear(game);
}

}  // namespace tarnel
