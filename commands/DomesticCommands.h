#pragma once
// The eight domestic commands of the row of buttons at the bottom of the
// main window, carried out by a person on the current province.

#include <array>
#include <string>

#include "world/Game.h"

namespace tarnel {

inline const std::array<std::string, 8> kCommandCaptions = {
    "耕地開発", "城街造", "兵　備", "訓　練", "武　備", "糧購入", "領内視察", "無行動"};

void DevelopFarmland(Game& game);
void BuildTown(Game& game);
void RecruitSoldiers(Game& game);
void TrainSoldiers(Game& game);
void BuildArmament(Game& game);
void BuyFood(Game& game);
void InspectDomain(Game& game);
// Caps the province's values and marks the acting person as having acted.
void FinishCommand(Game& game);

// Command index 0..6 on currentProvince with actingPerson; 7 does nothing.
void RunCommand(Game& game, int index);
// The click handler of Command1(index) on the player's turn.
void PressCommandButton(Game& game, int index);

}  // namespace tarnel
