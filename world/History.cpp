#include "world/History.h"

#include "world/Scenario.h"

namespace tarnel {

SeasonRecord CountForces(const WorldState& world) {
  SeasonRecord record;
  record.year = world.year;
  record.season = world.season;
  for (ProvinceId p = 1; p <= kProvinces; ++p) {
    const Province& province = world.province(p);
    // Only a lord 0..3 owns a province; anything else would be a broken world.
    if (province.owner < 0 || province.owner > 3) continue;
    const auto lord = static_cast<std::size_t>(province.owner);
    record.provinces[lord] += 1;
    record.soldiers[lord] += province.soldiers;
  }
  return record;
}

SeasonRecord OpeningForces() {
  WorldState opening;
  LoadOpeningMap(opening);
  opening.year = kFirstYear - 1;
  opening.season = 2;
  return CountForces(opening);
}

SeasonDate SeasonAfter(SeasonDate date) {
  if (date.season == 2) return {date.year + 1, 3};  // the year turns in spring
  return {date.year, date.season == 4 ? 1 : date.season + 1};
}

int SeasonsClosedBefore(SeasonDate date) {
  // Seasons run spring, summer, autumn, winter within a year of the game.
  const int seasonOfYear = (date.season + 1) % 4;  // spring 0 .. winter 3
  return (date.year - kFirstYear) * 4 + seasonOfYear;
}

SeasonDate SeasonInProgress(const std::vector<SeasonRecord>& history) {
  if (history.empty()) return {kFirstYear, kFirstSeason};
  return SeasonAfter({history.back().year, history.back().season});
}

}  // namespace tarnel
