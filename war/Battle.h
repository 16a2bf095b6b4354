#pragma once
#include "world/GameContext.h"

namespace tarnel {

// One battle of currentProvince against its neighbour targetProvince.
// actingPerson is 0 afterwards exactly when the player cancelled.
void RunBattle(GameContext& game);
// The same battle led by `attacker`, a candidate of the attacking lord
// chosen beforehand (a lord who plans); no attacker is drawn or asked for.
void RunBattleLedBy(GameContext& game, PersonId attacker);

// Sizes the two strength bars from the current soldier counts.
void UpdateBattleBars(GameContext& game);
// Width of a strength bar for soldiers counted in thousandths.
int BarWidth(int soldierThousandths);
// 50, 75 or 100 from the number of provinces of the defending side.
int BattleScale(const WorldState& world, ProvinceId target);

}  // namespace tarnel
