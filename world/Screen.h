#pragma once
// The rules' side of what the main window and the message window show:
// map labels, the province panel, province painting, the chronicle.

#include <string>

#include "world/GameContext.h"

namespace tarnel {

// Tooltips of all 14 icons, the year label and the season label.
void RefreshMapLabels(GameContext& game);
// Rewrites one icon's tooltip: it shows the province's soldiers from now on.
void RewriteTooltip(GameContext& game, ProvinceId province);
// The year label and the season label, from the world's year and season.
void ShowYear(GameContext& game);
void ShowSeason(GameContext& game);
// The status panel for currentProvince and currentLord.
void ShowProvincePanel(GameContext& game);
// Floods the province's region of the map with its owner's colour.
void PaintProvince(GameContext& game, ProvinceId province);
// The chronicle keeps the phrase; the list shows it in the edition's words.
void AppendChronicle(GameContext& game, const Phrase& line);
// The whole chronicle in the edition's words, oldest first.
std::vector<std::string> ChronicleLines(const GameContext& game);
// The phrase in the edition's words for a window, or nothing for a view that
// does not read its windows' texts.
std::string ShownText(GameContext& game, const Phrase& text);
// The message window with the person's portrait; blocks until it closes.
void ShowMessage(GameContext& game, const Phrase& text, PersonId person, bool autoClose = true);
// A message of nobody's that ends in the line of a path, shown until OK.
void ShowMessageEndingInPath(GameContext& game, const Phrase& text, const Phrase& pathLine);
// The battle panel, each part remembered for a saved game to show again.
void SetBattleCaption(GameContext& game, BattleSide side, const Phrase& text);
void SetBattleCaptionColor(GameContext& game, BattleSide side, Rgb color);
// The portrait of the person, or the blank face for slot 0.
void SetBattlePortrait(GameContext& game, BattleSide side, PersonId person);
void SetBattleBarColor(GameContext& game, BattleSide side, Rgb color);
void SetAttackedProvince(GameContext& game, const std::string& name);
// The bars' widths as the last exchange left them; drawn by the battle itself.
void RememberBattleBars(GameContext& game, int attackerWidth, int defenderWidth);
// The history and the lords' names, as the war chart draws them.
WarChartData WarChartOf(const WorldState& world);

}  // namespace tarnel
