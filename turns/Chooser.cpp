#include "turns/Chooser.h"

#include "world/Screen.h"
#include "world/WorldRules.h"

namespace tarnel {

namespace {
bool IsOfficerCandidate(const WorldState& w, PersonId slot) {
  const Person& p = w.person(slot);
  return p.birthYear != 0 && w.year - p.birthYear > 19;
}
}  // namespace

std::vector<PersonId> ListCandidates(const WorldState& w, LordId lord) {
  std::vector<PersonId> list;
  list.reserve(11);  // the lord and the ten slots of his officers
  list.push_back(lord);
  const PersonId first = lord * 10;
  for (PersonId k = first; k <= first + 9; ++k)
    if (IsOfficerCandidate(w, k)) list.push_back(k);
  return list;
}

// The same list as ListCandidates, counted and walked in place: the
// computer picks several persons every turn.
PersonId PickRandomCandidate(GameContext& game, LordId lord) {
  const WorldState& w = game.world();
  const PersonId first = lord * 10;
  int count = 1;
  for (PersonId k = first; k <= first + 9; ++k) count += IsOfficerCandidate(w, k) ? 1 : 0;
  const double r = game.Draw();
  int index = IntOf(r * static_cast<double>(count));
  if (index == 0) return lord;
  for (PersonId k = first; k <= first + 9; ++k)
    if (IsOfficerCandidate(w, k) && --index == 0) return k;
  return lord;  // not reached: index < count
}

Phrase ChooserCaption(const Person& p) {
  return Say(PhraseId::ChooserCaption, {NameArg(p.name), NumberArg(p.politics), NumberArg(p.war)});
}

PersonId ChoosePerson(GameContext& game, LordId lord, const Phrase& prompt, bool cancellable) {
  const WorldState& w = game.world();
  ChooserRequest request;
  request.lord = lord;
  request.prompt = ShownText(game, prompt);
  request.cancellable = cancellable;
  // A view that reads no texts is spared even the captions' phrases.
  const bool readsTexts = game.view().ReadsTexts();
  const std::vector<PersonId> candidates = ListCandidates(w, lord);
  request.entries.reserve(candidates.size());
  for (PersonId id : candidates) {
    const Person& p = w.person(id);
    request.entries.push_back({id, readsTexts ? game.Render(ChooserCaption(p)) : std::string(),
                               p.hasActed > 0, p.portrait, p.politics, p.war});
  }
  return game.AskForPerson(request);
}

}  // namespace tarnel
