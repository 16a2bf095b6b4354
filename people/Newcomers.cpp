/*
 * Fills an empty slot with a newcomer. ChooseNewcomer first decides between the lord's own child,
 * an officer's child or a stranger, and may give up; if it does, nothing is written. SpawnPerson
 * then draws a free name, two abilities and a face recipe, writes them into the slot, and
 * chronicles the birth only when the parent is the lord. Some draws are taken even when their
 * result goes unused, so the number of draws taken from the same world does not vary.
 */
#include "people/Newcomers.h"

#include <optional>

#include "people/NameTables.h"
#include "people/Portraits.h"
#include "world/Screen.h"
#include "world/Text.h"
#include "world/WorldRules.h"

namespace tarnel {

namespace {

// Who the newcomer is, before anything is written to the slot.
struct Newcomer {
  int birthYear = 0;
  // Left empty for a stranger, which also keeps his arrival out of the chronicle.
  std::string parentName;
  std::string surname;
};

// Gives 0..n-1; for example, DrawAbility's DrawInt(7) + 3 gives 3..9.
int DrawInt(GameContext& game, int n) { return IntOf(game.Draw() * n); }

int CountChildrenOf(const WorldState& w, LordId lord) {
  const std::string& lordName = w.person(lord).name;
  int count = 0;
  for (PersonId k = lord * 10; k <= lord * 10 + 9; ++k)
    if (!lordName.empty() && w.person(k).parentName == lordName) ++count;
  return count;
}

Newcomer ChildOf(const WorldState& w, PersonId parent) {
  const std::string& parentName = w.person(parent).name;
  // The child is born this year, and his surname is the parent's name with its last character
  // dropped.
  return {w.year, parentName, text::DropLast(parentName)};
}

std::optional<Newcomer> LordsChild(GameContext& game, LordId lord) {
  const WorldState& w = game.world();
  // Taking this draw before the age test keeps the number of draws the same for every lord.
  const int giveUp = DrawInt(game, 5);  // drawn even for a lord under 20
  // Gives up one time in five; a lord under 20 never has a child here.
  if (Age(w, lord) < 20 || giveUp == 0) return std::nullopt;
  return ChildOf(w, lord);
}

std::string StrangersSurname(GameContext& game) {
  const int table = DrawInt(game, 3);
  const double r = game.Draw();
  if (table == 0) return text::CharAt(kSurnamesA, static_cast<std::size_t>(IntOf(r * 20)) + 1);
  if (table == 1) return text::CharAt(kSurnamesB, static_cast<std::size_t>(IntOf(r * 20)) + 1);
  // Slots in table C are two characters wide; for example, cell 3 reads characters 7 and 8.
  const auto cell = static_cast<std::size_t>(IntOf(r * 10));
  return text::WithoutFullWidthSpaces(text::CharAt(kSurnamesC, cell * 2 + 1) +
                                      text::CharAt(kSurnamesC, cell * 2 + 2));
}

std::optional<Newcomer> Stranger(GameContext& game) {
  if (DrawInt(game, 3) == 0) return std::nullopt;
  Newcomer n;
  // DrawInt(5) - 2 puts the birth year anywhere from two years before to two years after the
  // current year.
  n.birthYear = game.world().year + DrawInt(game, 5) - 2;
  n.surname = StrangersSurname(game);
  return n;
}

std::optional<Newcomer> OfficersChildOrStranger(GameContext& game, LordId lord) {
  const WorldState& w = game.world();
  const PersonId officer = lord * 10 + DrawInt(game, 10);  // may be the slot being filled
  const int chance = DrawInt(game, 3);  // drawn whoever the officer is
  // Needs an occupied officer over 19 and a chance of 0, which is one time in three.
  const bool officersChild = w.person(officer).isOccupied() && Age(w, officer) > 19 && chance == 0;
  if (!officersChild) return Stranger(game);
  // An officer's child is given up one time in three.
  if (DrawInt(game, 3) == 0) return std::nullopt;
  return ChildOf(w, officer);
}

std::optional<Newcomer> ChooseNewcomer(GameContext& game, LordId lord) {
  // A lord with two or more children among his officers gets no more of his own.
  if (DrawInt(game, 3) > CountChildrenOf(game.world(), lord)) return LordsChild(game, lord);
  return OfficersChildOrStranger(game, lord);
}

bool NameInUse(const WorldState& w, const std::string& name) {
  // Emptied slots keep their last name, so a name stays taken after its bearer dies.
  for (PersonId s = 1; s < kPersonSlots; ++s)
    if (w.person(s).name == name) return true;
  return false;
}

}  // namespace

std::string DrawUniqueName(GameContext& game, const std::string& surname) {
  std::string candidate;
  do {
    candidate =
        surname +
        text::CharAt(kGivenNames, static_cast<std::size_t>(DrawInt(game, kGivenNameCount)) + 1);
  } while (NameInUse(game.world(), candidate));
  return candidate;
}

int DrawAbility(GameContext& game) { return DrawInt(game, 7) + 3; }

void SpawnPerson(GameContext& game, PersonId slot) {
  const LordId lord = LordOfSlot(slot);
  const std::optional<Newcomer> newcomer = ChooseNewcomer(game, lord);
  // When no newcomer is chosen, the slot is left exactly as it was.
  if (!newcomer) return;

  const std::string name = DrawUniqueName(game, newcomer->surname);
  // Draw order is war, politics, their second chances, then the face.
  int war = DrawAbility(game);
  int politics = DrawAbility(game);
  // One second chance each makes high abilities rare: 7..9 come out 3/49 each.
  if (war > 6) war = DrawAbility(game);
  if (politics > 6) politics = DrawAbility(game);
  const FaceRecipe face = DrawFaceRecipe(game);

  WorldState& w = game.world();
  Person& p = w.person(slot);
  p.name = name;
  p.birthYear = newcomer->birthYear;
  p.parentName = newcomer->parentName;
  p.war = war;
  p.politics = politics;
  // The recipe is stored beside the picture, so the portrait can be made again from the game's
  // pictures.
  p.portrait = MakePortrait(face, game.assets());
  p.face = face;

  // A newcomer in an emptied lord slot now bears the slot's name himself,
  // so his birth goes unrecorded.
  if (!p.parentName.empty() && p.parentName == w.person(lord).name)
    AppendChronicle(game, Say(PhraseId::Born, {NameArg(p.name), NameArg(p.parentName)}));
}

}  // namespace tarnel
