#pragma once
// What must hold in every game between two turns: the world's own rules
// (world/Invariants.h: ranges, owned provinces with a living lord, distinct
// names among the living, a history of one record per closed season ...),
// one turn per province and round, and a chronicle the code page 932 file
// can hold. Feed it every turn and every new year of one game from its
// start, or from a resumed turn; it remembers the turns of the round in
// progress.

#include <bitset>
#include <cstddef>
#include <string>

#include "game/Game.h"

namespace tarnel::sim {

class InvariantChecker {
 public:
  // Call when a turn has begun (after the marker moved) — returns "" while
  // all holds, else one line saying what broke.
  std::string AfterTurnBegun(const Game& game);
  // Call when a new year's chronicle line has been appended.
  std::string AtNewYear(const Game& game);
  // A game resumed from a save at the start of a turn that was checked
  // before it was saved: the round so far, the chronicle and the history
  // count as seen.
  void Resume(const WorldState& world);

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
