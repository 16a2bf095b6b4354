/*
 * Pushes the world's state to the view and, for the panels, records what was shown in the
 * GameContext so a resumed game can draw it again. Texts are kept as Phrases and rendered through
 * game.Render only when they reach the view. A view that neither draws labels nor reads texts is
 * skipped or handed empty strings, while the world-side updates still run.
 */
#include "world/Screen.h"

#include "world/WorldRules.h"

namespace tarnel {

// This runs for all 14 icons on every turn: the texts are rewritten in
// place, and a view that draws is told each of them, changed or not.
void RefreshMapLabels(GameContext& game) {
  WorldState& w = game.world();
  const bool draws = game.view().DrawsMapLabels();
  for (ProvinceId p = 1; p <= kProvinces; ++p) {
    // Runs whether or not the view draws, so the world's shownSoldiers does not depend on which
    // view is attached.
    UpdateShownSoldiers(w, p);
    if (draws) game.view().SetProvinceTooltip(p, w.shownSoldiers[static_cast<std::size_t>(p)]);
  }
  ShowYear(game);
  ShowSeason(game);
}

void RewriteTooltip(GameContext& game, ProvinceId province) {
  WorldState& w = game.world();
  UpdateShownSoldiers(w, province);
  if (game.view().DrawsMapLabels())
    game.view().SetProvinceTooltip(province, w.shownSoldiers[static_cast<std::size_t>(province)]);
}

void ShowYear(GameContext& game) {
  if (game.view().DrawsMapLabels()) game.view().SetYearLabel(std::to_string(game.world().year));
}

void ShowSeason(GameContext& game) {
  if (game.view().DrawsMapLabels()) game.view().SetSeasonLabel(SeasonChar(game.world().season));
}

void ShowProvincePanel(GameContext& game) {
  const WorldState& w = game.world();
  const Province& p = w.province(w.currentProvince);
  ProvincePanel panel;
  panel.provinceName = ProvinceName(w.currentProvince);
  panel.lordName = w.person(w.currentLord).name;
  panel.values = {p.farmland, p.town, p.food, p.gold, p.soldiers, p.training, p.armament};
  panel.lordPortrait = w.person(w.currentLord).portrait;
  // The remembered panel keeps the face recipe rather than the composed portrait, which only the
  // view receives.
  game.RememberPanel(
      {panel.provinceName, panel.lordName, panel.values, w.person(w.currentLord).face});
  game.view().ShowProvincePanel(panel);
}

void PaintProvince(GameContext& game, ProvinceId province) {
  game.view().PaintProvince(province, LordColor(game.world().province(province).owner));
}

void AppendChronicle(GameContext& game, const Phrase& line) {
  // The world keeps the Phrase, not rendered text, so the chronicle can be rendered again in
  // another edition; the view only gets this edition's words.
  game.world().chronicle.push_back(line);
  game.view().AppendChronicleLine(game.Render(line));
}

std::vector<std::string> ChronicleLines(const GameContext& game) {
  std::vector<std::string> lines;
  lines.reserve(game.world().chronicle.size());
  for (const Phrase& line : game.world().chronicle) lines.push_back(game.Render(line));
  return lines;
}

std::string ShownText(GameContext& game, const Phrase& text) {
  return game.view().ReadsTexts() ? game.Render(text) : std::string();
}

void ShowMessage(GameContext& game, const Phrase& text, PersonId person, bool autoClose) {
  game.view().ShowMessage(ShownText(game, text), person, game.world().person(person).portrait,
                          autoClose);
}

void ShowMessageEndingInPath(GameContext& game, const Phrase& text, const Phrase& pathLine) {
  // Slot 0's portrait is the blank face, so the window shows no speaker.
  game.view().ShowMessageEndingInPath(ShownText(game, text), ShownText(game, pathLine),
                                      game.world().person(0).portrait);
}

namespace {
std::size_t Index(BattleSide side) { return static_cast<std::size_t>(side); }
}  // namespace

void SetBattleCaption(GameContext& game, BattleSide side, const Phrase& text) {
  // Each battle setter records into BattlePanelShown before telling the view, so the remembered
  // panel is kept even when the view shows nothing.
  game.BattlePanelShown().captions[Index(side)] = text;
  game.view().SetBattleCaption(side, ShownText(game, text));
}

void SetBattleCaptionColor(GameContext& game, BattleSide side, Rgb color) {
  game.BattlePanelShown().captionColors[Index(side)] = color;
  game.view().SetBattleCaptionColor(side, color);
}

void SetBattlePortrait(GameContext& game, BattleSide side, PersonId person) {
  const Person& p = game.world().person(person);
  // As with the status panel, only the face recipe is remembered; the portrait goes to the view.
  game.BattlePanelShown().faces[Index(side)] = p.face;
  game.view().SetBattlePortrait(side, p.portrait);
}

void SetBattleBarColor(GameContext& game, BattleSide side, Rgb color) {
  game.BattlePanelShown().barColors[Index(side)] = color;
  game.view().SetBattleBarColor(side, color);
}

void SetAttackedProvince(GameContext& game, const std::string& name) {
  game.BattlePanelShown().province = name;
  game.view().SetAttackedProvince(name);
}

void RememberBattleBars(GameContext& game, int attackerWidth, int defenderWidth) {
  // Only remembered: the view's bars are set by the battle code itself.
  game.BattlePanelShown().bars = {attackerWidth, defenderWidth};
}

// Names are indexed by lord number, so index 0 is an empty name and 1..3 are the people in slots
// 1..3.
WarChartData WarChartOf(const WorldState& world) {
  // An emptied lord slot keeps its last name, so a fallen faction stays named.
  return {world.history, {"", world.person(1).name, world.person(2).name, world.person(3).name}};
}

}  // namespace tarnel
