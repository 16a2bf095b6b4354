#include "turns/Chooser.h"

#include "world/Text.h"
#include "world/WorldRules.h"

namespace tarnel {

std::vector<PersonId> ListCandidates(const WorldState& w, LordId lord) {
  std::vector<PersonId> list{lord};
  const PersonId first = lord * 10;
  for (PersonId k = first; k <= first + 9; ++k) {
    const Person& p = w.person(k);
    if (p.birthYear != 0 && w.year - p.birthYear > 19) list.push_back(k);
  }
  return list;
}

PersonId PickRandomCandidate(Game& game, LordId lord) {
  const auto list = ListCandidates(game.world(), lord);
  const double r = game.Draw();
  return list[static_cast<std::size_t>(IntOf(r * static_cast<double>(list.size())))];
}

std::string ChooserCaption(const Person& p) {
  return text::Left(p.name + "\u3000\u3000", 3) + std::string(text::kCrLf) + "政" +
         std::to_string(p.politics) + " 武" + std::to_string(p.war);
}

PersonId ChoosePerson(Game& game, LordId lord, const std::string& prompt, bool cancellable) {
  const WorldState& w = game.world();
  ChooserRequest request;
  request.lord = lord;
  request.prompt = prompt;
  request.cancellable = cancellable;
  for (PersonId id : ListCandidates(w, lord)) {
    const Person& p = w.person(id);
    request.entries.push_back({id, ChooserCaption(p), p.hasActed > 0, p.portrait});
  }
  return game.view().ChoosePerson(request);
}

}  // namespace tarnel
