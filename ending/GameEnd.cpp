#include "ending/GameEnd.h"

#include "ending/Exports.h"
#include "turns/Chooser.h"
#include "world/Screen.h"

namespace tarnel {

void CelebrateUnification(GameContext& game, LordId lord) {
  ShowProvincePanel(game);
  RefreshMapLabels(game);
  const std::string& name = game.world().person(lord).name;
  const std::string victory = game.world().playerLord == kDemoPlayer
                                  ? name + " は中国を統一しました。\r\n--デモモード終了--"
                                  : name + " は中国を統一しました";
  // None of these close by themselves; each face is drawn right before its message.
  ShowMessage(game, victory, lord, false);
  ShowMessage(game, "おめでとうございます", PickRandomCandidate(game, lord), false);
  ShowMessage(game, "ようやく平和が訪れました", PickRandomCandidate(game, lord), false);
  ShowMessage(game, name + " 様、万歳！！！", PickRandomCandidate(game, lord), false);
  OfferExports(game);
  game.EndProgram(GameEnd::Unified);
}

void GameOver(GameContext& game) {
  RefreshMapLabels(game);
  ShowMessage(game, "ゲームオーバー！", 0, true);
  game.EndProgram(GameEnd::Defeated);
}

}  // namespace tarnel
