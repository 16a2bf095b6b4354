#pragma once
// The war's history: one SeasonRecord for every season that has closed, taken
// at the close of the round, after its 14th turn and before the calendar
// moves on (so the autumn upkeep and the new year's deaths belong to the
// next season). The opening position is not a record of the history; the
// chart shows it as its first point, as if winter 209 had just closed.

#include <vector>

#include "world/WorldState.h"

namespace tarnel {

inline constexpr int kFirstYear = 210;  // the game opens in spring 210
inline constexpr int kFirstSeason = 3;

struct SeasonDate {
  int year = 0;
  int season = 0;  // 1 autumn, 2 winter, 3 spring, 4 summer
  friend bool operator==(const SeasonDate&, const SeasonDate&) = default;
};

// Provinces held and soldiers in total per lord (0 the neutral provinces)
// as the world stands, dated with its present year and season.
SeasonRecord CountForces(const WorldState& world);
// The opening map's forces, dated winter 209: the close just before spring 210.
SeasonRecord OpeningForces();

// The season that follows: summer, autumn, winter, then spring of the next year.
SeasonDate SeasonAfter(SeasonDate date);
// How many seasons have closed from spring 210 up to the start of `date`.
int SeasonsClosedBefore(SeasonDate date);
// The season in progress once `history` has closed: spring 210 for none.
SeasonDate SeasonInProgress(const std::vector<SeasonRecord>& history);

}  // namespace tarnel
