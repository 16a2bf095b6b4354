#pragma once
// The eight domestic commands of the row of buttons at the bottom of the
// main window, carried out by a person on the current province.

#include "world/GameContext.h"

namespace tarnel {

void DevelopFarmland(GameContext& game);
void BuildTown(GameContext& game);
void RecruitSoldiers(GameContext& game);
void TrainSoldiers(GameContext& game);
void BuildArmament(GameContext& game);
void BuyFood(GameContext& game);
void InspectDomain(GameContext& game);
// Caps the province's values and marks the acting person as having acted.
void FinishCommand(GameContext& game);

// Command index 0..7 (commands/CommandTable.h) on currentProvince with
// actingPerson; 無行動 does nothing.
void RunCommand(GameContext& game, int index);
// The click handler of Command1(index) on the player's turn.
void PressCommandButton(GameContext& game, int index);

}  // namespace tarnel
