#pragma once
// What must hold in every game between two turns: values in their ranges,
// owned provinces with a living lord, one turn per province and round,
// distinct names among the living, a chronicle the code page 932 file can
// hold, and a history of one record per closed season. Feed it every turn and every new year of one game from its
// start; it remembers the turns of the round in progress.

#include <bitset>
#include <cstddef>
#include <string>

#include "world/Game.h"

namespace tarnel::sim {

class InvariantChecker {
 public:
  // Call when a turn has begun (after the marker moved) — returns "" while
  // all holds, else one line saying what broke.
  std::string AfterTurnBegun(const Game& game);
  // Call when a new year's chronicle line has been appended.
  std::string AtNewYear(const Game& game);

 private:
  // The round closes when the season changes; the provinces that began
  // turns before that belong to the old round.
  void FollowCalendar(const WorldState& world);
  std::string CheckTurnOrder(const WorldState& world);
  std::string CheckNewChronicleLines(const WorldState& world);
  std::string CheckHistory(const WorldState& world);

  int year_ = 0;
  int season_ = 0;
  std::bitset<kProvinces + 1> movedThisRound_;
  std::size_t chronicleChecked_ = 0;
  std::size_t historyChecked_ = 0;
};

}  // namespace tarnel::sim
