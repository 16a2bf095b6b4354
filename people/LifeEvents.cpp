/*
 * Runs the turn-of-year event for one person slot. An empty slot gets a chance at a newcomer
 * through SpawnPerson. An occupied officer slot dies, is emptied and blanked, and in lord 1's
 * service may be refilled from the reserve slots 4..9. An occupied lord slot dies and passes to
 * his eldest child among his officers, else to his best officer, else his faction falls. Heirs are
 * moved in with MovePerson, which empties their old officer slot.
 */
#include "people/LifeEvents.h"

#include "people/Newcomers.h"
#include "people/SlotOperations.h"
#include "people/Succession.h"
#include "world/Screen.h"
#include "world/WorldRules.h"

namespace tarnel {

namespace {

// Reserve persons aged 13 to 19 may take a dead officer's place in lord 1's service.
PersonId FindYoungReserve(const WorldState& w) {
  // Reserve slots are scanned in order and the first that fits wins; a birth year of 0 marks an
  // empty slot.
  for (PersonId k = 4; k <= 9; ++k) {
    const int born = w.person(k).birthYear;
    // Example: born 200, the person qualifies in the years 213 to 219.
    if (born != 0 && born + 12 < w.year && w.year < born + 20) return k;
  }
  return 0;
}

void OfficerDies(GameContext& game, PersonId slot) {
  WorldState& w = game.world();
  const Phrase text = Say(PhraseId::OfficerDied,
                          {NameArg(w.person(slot).name), NameArg(w.person(LordOfSlot(slot)).name)});
  // Shown before the slot is cleared and blanked, so the message still carries the dead officer's
  // face.
  ShowMessage(game, text, slot, true);
  AppendChronicle(game, text);
  Person& dead = w.person(slot);
  ClearSlot(dead);
  GiveBlankFace(dead);
  // Only lord 1's dead officers are replaced from the reserve; other lords' slots stay empty.
  if (LordOfSlot(slot) != 1) return;
  // Quietly, without message or chronicle line.
  if (const PersonId young = FindYoungReserve(w)) MovePerson(w, young, slot);
}

void Succeed(GameContext& game, LordId lord, PersonId heir, const Phrase& text) {
  ShowMessage(game, text, heir, true);  // his face, before he moves
  AppendChronicle(game, text);
  // The heir's old officer slot is emptied by the move, so it can get a newcomer in a later year.
  MovePerson(game.world(), heir, lord);
}

void FactionFalls(GameContext& game, LordId lord) {
  WorldState& w = game.world();
  // Person 0 is passed for the face, since no one of the fallen faction is shown.
  ShowMessage(game, Say(PhraseId::NoHeir), 0, true);
  AppendChronicle(game, Say(PhraseId::NoHeir));
  // Each province the lord held is left unowned with no soldiers, arms or drill, then repainted
  // and its tooltip rewritten.
  for (ProvinceId j = 1; j <= kProvinces; ++j) {
    Province& p = w.province(j);
    if (p.owner != lord) continue;
    p.soldiers = 0;
    p.armament = 0;
    p.training = 0;
    p.owner = 0;
    PaintProvince(game, j);
    RewriteTooltip(game, j);
  }
  if (lord == w.playerLord) {
    const Phrase text =
        Say(PhraseId::FactionFell, {NumberArg(w.year), NameArg(w.person(lord).name)});
    ShowMessage(game, text, w.playerLord, true);
    AppendChronicle(game, text);
    game.EndProgram(GameEnd::FactionFell);
  }
  // The slot keeps the fallen lord's name and face.
  ClearSlot(w.person(lord));
}

void LordDies(GameContext& game, LordId lord) {
  const WorldState& w = game.world();
  const std::string lordName = w.person(lord).name;
  ShowMessage(game, Say(PhraseId::LordDies, {NameArg(lordName)}), lord, true);
  AppendChronicle(game, Say(PhraseId::LordDied, {NameArg(lordName)}));
  // The eldest child is preferred; an officer is only considered when no child is found (0).
  if (const PersonId child = FindEldestChild(w, lord))
    return Succeed(game, lord, child,
                   Say(PhraseId::HeirChild, {NameArg(w.person(child).name), NameArg(lordName)}));
  if (const PersonId officer = FindBestOfficer(w, lord))
    return Succeed(game, lord, officer,
                   Say(PhraseId::HeirOfficer, {NameArg(w.person(officer).name)}));
  FactionFalls(game, lord);
}

}  // namespace

void RunLifeEvent(GameContext& game, PersonId slot) {
  if (!game.world().person(slot).isOccupied()) {
    // The draw scaled by 3 must come out as 1, otherwise the slot stays empty this year.
    if (IntOf(game.Draw() * 3) == 1) SpawnPerson(game, slot);
    return;
  }
  // Slots 10 and above are officers; lower slots are lords.
  if (slot >= 10)
    OfficerDies(game, slot);
  else
    LordDies(game, slot);
}

}  // namespace tarnel
