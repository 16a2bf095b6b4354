#pragma once
// The eight domestic commands of the row of buttons at the bottom of the
// main window, carried out by a person on the current province.

#include <array>
#include <string>

#include "world/GameContext.h"

namespace tarnel {

inline const std::array<std::string, 8> kCommandCaptions = {
    "耕地開発", "城街造", "兵　備", "訓　練", "武　備", "糧購入", "領内視察", "無行動"};

void DevelopFarmland(GameContext& game);
void BuildTown(GameContext& game);
void RecruitSoldiers(GameContext& game);
void TrainSoldiers(GameContext& game);
void BuildArmament(GameContext& game);
void BuyFood(GameContext& game);
void InspectDomain(GameContext& game);
// Caps the province's values and marks the acting person as having acted.
void FinishCommand(GameContext& game);

// Command index 0..6 on currentProvince with actingPerson; 7 does nothing.
void RunCommand(GameContext& game, int index);
// The click handler of Command1(index) on the player's turn.
void PressCommandButton(GameContext& game, int index);

}  // namespace tarnel
