#include "Check.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/Cp932.h"
#include "world/History.h"

namespace tarnel::sim {

namespace {

struct Range {
  const char* field;
  int Province::*value;
  int low, high;
};

// Soldiers are counted in thousandths only inside a battle, which never
// spans the start of a turn or a new year.
constexpr Range kProvinceRanges[] = {
    {"owner", &Province::owner, 0, 3},       {"farmland", &Province::farmland, 0, 100},
    {"town", &Province::town, 0, 100},       {"food", &Province::food, 0, 200},
    {"gold", &Province::gold, 0, 200},       {"soldiers", &Province::soldiers, 0, 100},
    {"training", &Province::training, 0, 100}, {"armament", &Province::armament, 0, 100},
    {"hasMoved", &Province::hasMoved, 0, 1},
};

std::string CheckRanges(const WorldState& w) {
  for (ProvinceId p = 1; p <= kProvinces; ++p) {
    const Province& province = w.province(p);
    for (const Range& r : kProvinceRanges) {
      const int v = province.*r.value;
      if (v < r.low || v > r.high)
        return "province " + std::to_string(p) + ": " + r.field + " " + std::to_string(v) +
               " outside " + std::to_string(r.low) + ".." + std::to_string(r.high);
    }
  }
  // Entry 0 stands for a missing neighbour and is read as an empty province.
  for (const Range& r : kProvinceRanges) {
    const int v = w.province(0).*r.value;
    if (v != 0)
      return std::string("province 0 (no province): ") + r.field + " " + std::to_string(v) +
             ", not 0";
  }
  return {};
}

std::string CheckLordsAlive(const WorldState& w) {
  for (ProvinceId p = 1; p <= kProvinces; ++p) {
    const LordId owner = w.province(p).owner;
    if (owner != 0 && !w.person(owner).isOccupied())
      return "province " + std::to_string(p) + " belongs to lord " + std::to_string(owner) +
             ", whose slot is empty";
  }
  return {};
}

std::string CheckNamesDistinct(const WorldState& w) {
  // Sorted by name, slot order kept among equals: two holders of one name
  // stand side by side, the lower slot first.
  std::array<PersonId, kPersonSlots> holders;
  std::size_t count = 0;
  for (PersonId s = 0; s < kPersonSlots; ++s)
    if (w.person(s).isOccupied()) holders[count++] = s;
  const auto end = holders.begin() + static_cast<std::ptrdiff_t>(count);
  std::stable_sort(holders.begin(), end,
                   [&](PersonId a, PersonId b) { return w.person(a).name < w.person(b).name; });
  const auto twin = std::adjacent_find(holders.begin(), end, [&](PersonId a, PersonId b) {
    return w.person(a).name == w.person(b).name;
  });
  if (twin == end) return {};
  return "slots " + std::to_string(twin[0]) + " and " + std::to_string(twin[1]) + " both hold " +
         w.person(twin[0]).name;
}

std::string CheckState(const WorldState& w) {
  for (auto check : {CheckRanges, CheckLordsAlive, CheckNamesDistinct}) {
    std::string broken = check(w);
    if (!broken.empty()) return broken;
  }
  return {};
}

}  // namespace

void InvariantChecker::FollowCalendar(const WorldState& w) {
  if (w.year == year_ && w.season == season_) return;
  year_ = w.year;
  season_ = w.season;
  movedThisRound_.reset();
}

std::string InvariantChecker::CheckTurnOrder(const WorldState& w) {
  const ProvinceId current = w.currentProvince;
  if (current < 1 || current > kProvinces)
    return "the turn went to province " + std::to_string(current);
  if (w.currentLord != w.province(current).owner)
    return "the turn of province " + std::to_string(current) + " went to lord " +
           std::to_string(w.currentLord) + ", its owner is " +
           std::to_string(w.province(current).owner);
  if (movedThisRound_.test(static_cast<std::size_t>(current)))
    return "province " + std::to_string(current) + " began a second turn in one round";
  movedThisRound_.set(static_cast<std::size_t>(current));
  for (ProvinceId p = 1; p <= kProvinces; ++p) {
    const bool hadTurn = movedThisRound_.test(static_cast<std::size_t>(p));
    if (hadTurn && w.province(p).hasMoved != 1)
      return "province " + std::to_string(p) + " had its turn this round but hasMoved is " +
             std::to_string(w.province(p).hasMoved);
    if (!hadTurn && w.province(p).hasMoved != 0)
      return "province " + std::to_string(p) + " has hasMoved " +
             std::to_string(w.province(p).hasMoved) + " but no turn this round";
  }
  return {};
}

std::string InvariantChecker::CheckNewChronicleLines(const WorldState& w) {
  // A checker handed a different, shorter chronicle starts over.
  if (chronicleChecked_ > w.chronicle.size()) chronicleChecked_ = 0;
  while (chronicleChecked_ < w.chronicle.size()) {
    const std::string& line = w.chronicle[chronicleChecked_++];
    if (!EncodeCp932Lines({line}).error.empty())
      return "chronicle line " + std::to_string(chronicleChecked_) +
             " does not fit code page 932: " + line;
  }
  return {};
}

namespace {

std::string CheckRecord(const SeasonRecord& record, SeasonDate expected, std::size_t index) {
  const std::string which = "history record " + std::to_string(index + 1) + " (" +
                            std::to_string(record.year) + " season " +
                            std::to_string(record.season) + ")";
  if (SeasonDate{record.year, record.season} != expected)
    return which + " should be of " + std::to_string(expected.year) + " season " +
           std::to_string(expected.season);
  int provinces = 0;
  for (std::size_t lord = 0; lord < 4; ++lord) {
    const int held = record.provinces[lord], soldiers = record.soldiers[lord];
    provinces += held;
    if (held < 0 || soldiers < 0 || soldiers > held * 100)
      return which + ": lord " + std::to_string(lord) + " holds " + std::to_string(held) +
             " provinces with " + std::to_string(soldiers) + " soldiers";
  }
  if (provinces != kProvinces)
    return which + ": " + std::to_string(provinces) + " provinces, not 14";
  return {};
}

}  // namespace

std::string InvariantChecker::CheckHistory(const WorldState& w) {
  const int closed = SeasonsClosedBefore({w.year, w.season});
  if (w.history.size() != static_cast<std::size_t>(std::max(closed, 0)))
    return "the history holds " + std::to_string(w.history.size()) + " seasons, " +
           std::to_string(closed) + " have closed";
  // A checker handed a different, shorter history starts over.
  if (historyChecked_ > w.history.size()) historyChecked_ = 0;
  for (; historyChecked_ < w.history.size(); ++historyChecked_) {
    const SeasonDate expected =
        historyChecked_ == 0 ? SeasonDate{kFirstYear, kFirstSeason}
                             : SeasonAfter({w.history[historyChecked_ - 1].year,
                                            w.history[historyChecked_ - 1].season});
    std::string broken = CheckRecord(w.history[historyChecked_], expected, historyChecked_);
    if (!broken.empty()) return broken;
  }
  return {};
}

std::string InvariantChecker::AfterTurnBegun(const Game& game) {
  const WorldState& w = game.world();
  FollowCalendar(w);
  std::string broken = CheckState(w);
  if (broken.empty()) broken = CheckTurnOrder(w);
  if (broken.empty()) broken = CheckNewChronicleLines(w);
  if (broken.empty()) broken = CheckHistory(w);
  return broken;
}

std::string InvariantChecker::AtNewYear(const Game& game) {
  const WorldState& w = game.world();
  FollowCalendar(w);
  std::string broken = CheckState(w);
  // The round has just been closed: every province may move again.
  for (ProvinceId p = 1; broken.empty() && p <= kProvinces; ++p)
    if (w.province(p).hasMoved != 0)
      broken = "province " + std::to_string(p) + " still has hasMoved " +
               std::to_string(w.province(p).hasMoved) + " at the new year";
  if (broken.empty()) broken = CheckNewChronicleLines(w);
  if (broken.empty()) broken = CheckHistory(w);
  return broken;
}

}  // namespace tarnel::sim
