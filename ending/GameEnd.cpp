/*
 * Plays the two endings. A unification shows the map, four messages and the export offer, then
 * ends as Unified. A defeat shows one message and ends as Defeated. Both refresh the map labels
 * first, so the last map shows the final owners.
 */
#include "ending/GameEnd.h"

#include "ending/Exports.h"
#include "turns/Chooser.h"
#include "world/Screen.h"

namespace tarnel {

void CelebrateUnification(GameContext& game, LordId lord) {
  ShowProvincePanel(game);
  RefreshMapLabels(game);
  const std::string& name = game.world().person(lord).name;
  const Phrase victory =
      Say(game.world().playerLord == kDemoPlayer ? PhraseId::UnifiedDemo : PhraseId::Unified,
          {NameArg(name)});
  // None of these close by themselves; each face is drawn right before its message.
  ShowMessage(game, victory, lord, false);
  ShowMessage(game, Say(PhraseId::Congratulations), PickRandomCandidate(game, lord), false);
  ShowMessage(game, Say(PhraseId::PeaceAtLast), PickRandomCandidate(game, lord), false);
  ShowMessage(game, Say(PhraseId::Banzai, {NameArg(name)}), PickRandomCandidate(game, lord), false);
  OfferExports(game);
  game.EndProgram(GameEnd::Unified);
}

void GameOver(GameContext& game) {
  RefreshMapLabels(game);
  // Only this message closes by itself.
  ShowMessage(game, Say(PhraseId::GameOver), 0, true);
  game.EndProgram(GameEnd::Defeated);
}

}  // namespace tarnel
