#include "world/Screen.h"

#include "world/WorldRules.h"

namespace tarnel {

void RefreshMapLabels(Game& game) {
  for (ProvinceId p = 1; p <= kProvinces; ++p) RewriteTooltip(game, p);
  ShowYear(game);
  ShowSeason(game);
}

// This runs for all 14 icons on every turn: the text is rewritten in place
// and a view that draws is told it every time, changed or not.
void RewriteTooltip(Game& game, ProvinceId province) {
  WorldState& w = game.world();
  RewriteTooltipSoldiers(w, province);
  if (game.view().DrawsMapLabels())
    game.view().SetProvinceTooltip(province, w.tooltips[static_cast<std::size_t>(province)]);
}

void ShowYear(Game& game) {
  if (game.view().DrawsMapLabels()) game.view().SetYearLabel(std::to_string(game.world().year));
}

void ShowSeason(Game& game) {
  if (game.view().DrawsMapLabels()) game.view().SetSeasonLabel(SeasonChar(game.world().season));
}

void ShowProvincePanel(Game& game) {
  const WorldState& w = game.world();
  const Province& p = w.province(w.currentProvince);
  ProvincePanel panel;
  panel.provinceName = ProvinceName(w, w.currentProvince);
  panel.lordName = w.person(w.currentLord).name;
  panel.values = {p.farmland, p.town, p.food, p.gold, p.soldiers, p.training, p.armament};
  panel.lordPortrait = w.person(w.currentLord).portrait;
  game.view().ShowProvincePanel(panel);
}

void PaintProvince(Game& game, ProvinceId province) {
  game.view().PaintProvince(province, LordColor(game.world().province(province).owner));
}

void AppendChronicle(Game& game, const std::string& line) {
  game.world().chronicle.push_back(line);
  game.view().AppendChronicleLine(line);
}

void ShowMessage(Game& game, const std::string& text, PersonId person, bool autoClose) {
  game.view().ShowMessage(text, person, game.world().person(person).portrait, autoClose);
}

}  // namespace tarnel
