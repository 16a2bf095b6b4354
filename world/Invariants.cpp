/*
 * Checks a WorldState against the rules the game keeps. Each check returns the first
 * BrokenInvariant it meets, or an empty one (empty what, tests false) when everything holds.
 * CheckWorld runs the single-area checks in a fixed order and stops at the first failure, so a
 * later check may count on what an earlier one proved. CheckHistory first compares the record
 * count with the seasons the calendar says have closed, then walks the records in order, dating
 * each from the one before.
 */
#include "world/Invariants.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "world/History.h"
#include "world/Scenario.h"
#include "world/Text.h"
#include "world/WorldRules.h"

namespace tarnel {

namespace {

constexpr int kLastYear = 32767;  // the year is a 16-bit number
constexpr int kLongestName = 3;  // surname of up to two characters, one given name

std::string Num(long long v) { return std::to_string(v); }

// Builds the message for a value outside an inclusive range: Outside("war", 11, 3, 9) gives "war
// 11 outside 3..9".
std::string Outside(const std::string& what, long long v, long long low, long long high) {
  return what + " " + Num(v) + " outside " + Num(low) + ".." + Num(high);
}

// One province field for the range loop: its name for the message, a pointer to the member so that
// one loop reads every field, and the inclusive bounds.
struct Range {
  const char* field;
  int Province::*value;
  int low, high;
};

// Soldiers are counted in thousandths only inside a battle, which never
// spans the start of a turn or a new year.
constexpr Range kProvinceRanges[] = {
    {"owner", &Province::owner, 0, 3},         {"farmland", &Province::farmland, 0, 100},
    {"town", &Province::town, 0, 100},         {"food", &Province::food, 0, 200},
    {"gold", &Province::gold, 0, 200},         {"soldiers", &Province::soldiers, 0, 100},
    {"training", &Province::training, 0, 100}, {"armament", &Province::armament, 0, 100},
    {"hasMoved", &Province::hasMoved, 0, 1},
};

using Subject = BrokenInvariant::Subject;

BrokenInvariant About(Subject subject, int index, std::string what) {
  return {std::move(what), subject, index};
}
BrokenInvariant AtProvince(ProvinceId p, std::string what) {
  return About(Subject::Province, p, std::move(what));
}

// Checks provinces 1..kProvinces field by field in the order of kProvinceRanges and reports the
// first value out of bounds. It then requires every field of entry 0 to be zero; that report keeps
// Subject::World and index 0, since it names no real province.
BrokenInvariant CheckRanges(const WorldState& w) {
  for (ProvinceId p = 1; p <= kProvinces; ++p) {
    const Province& province = w.province(p);
    for (const Range& r : kProvinceRanges) {
      const int v = province.*r.value;
      if (v < r.low || v > r.high)
        return AtProvince(p, "province " + Num(p) + ": " + Outside(r.field, v, r.low, r.high));
    }
  }
  // Entry 0 stands for a missing neighbour and is read as an empty province.
  for (const Range& r : kProvinceRanges) {
    const int v = w.province(0).*r.value;
    if (v != 0)
      return {std::string("province 0 (no province): ") + r.field + " " + Num(v) + ", not 0"};
  }
  return {};
}

// Owner 0 is the neutral side and needs no person. Any other owner is used as a person slot, so
// lord n's slot n must be occupied. CheckWorld runs this after CheckRanges, which keeps owner
// within 0..3.
BrokenInvariant CheckLordsAlive(const WorldState& w) {
  for (ProvinceId p = 1; p <= kProvinces; ++p) {
    const LordId owner = w.province(p).owner;
    if (owner != 0 && !w.person(owner).isOccupied())
      return AtProvince(
          p, "province " + Num(p) + " belongs to lord " + Num(owner) + ", whose slot is empty");
  }
  return {};
}

// Reports one clash at a time. If slots 7 and 12 hold the same name, the sorted list has 7 then 12
// side by side, and the report points at slot 12. Empty slots are left out, so their empty names
// never clash.
BrokenInvariant CheckNamesDistinct(const WorldState& w) {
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
  // No neighbouring pair matched, which includes a list of zero or one holders.
  if (twin == end) return {};
  return About(
      Subject::Name, twin[1],
      "slots " + Num(twin[0]) + " and " + Num(twin[1]) + " both hold " + w.person(twin[0]).name);
}

// Names are short runs of printable characters: no spaces, no controls.
bool IsPlainName(const std::string& name) {
  // Any single-byte character at or below 0x20 (a space or a control) rejects the name; longer
  // characters pass. Length counts characters, not bytes. An empty name passes here and is refused
  // later only for an occupied slot.
  for (const std::string& c : text::Chars(name))
    if (c.size() == 1 && static_cast<unsigned char>(c[0]) <= 0x20) return false;
  return text::Length(name) <= kLongestName;
}

std::string CheckFaceOf(const FaceRecipe& f) {
  switch (f.kind) {
    case FaceRecipe::Kind::Blank: return {};
    case FaceRecipe::Kind::Roster:
      if (!InOpeningRoster(f.rosterSlot))
        return "face of roster slot " + Num(f.rosterSlot) + ", which has no picture";
      return {};
    case FaceRecipe::Kind::Composed:
      if (f.base < 0 || f.base > 7) return Outside("face base", f.base, 0, 7);
      if (f.upper < 0 || f.upper > 4) return Outside("face upper part", f.upper, 0, 4);
      if (f.lower < 0 || f.lower > 4) return Outside("face lower part", f.lower, 0, 4);
      return {};
  }
  return "face of no known kind";
}

// Tests in a fixed order and reports only the first failure: hasActed, both names, the face, the
// blank slots 0 and 4, then, for an occupied slot only, birth year, a non-empty name and the two
// abilities. Name faults carry Subject::Name and the rest Subject::Person.
BrokenInvariant CheckPersonValues(PersonId slot, const Person& p) {
  auto person = [slot](const std::string& what) {
    return About(Subject::Person, slot, "slot " + Num(slot) + ": " + what);
  };
  if (p.hasActed < 0 || p.hasActed > 1) return person(Outside("hasActed", p.hasActed, 0, 1));
  if (!IsPlainName(p.name))
    return About(Subject::Name, slot,
                 "slot " + Num(slot) + ": name \"" + p.name + "\" is not one to three characters");
  if (!IsPlainName(p.parentName))
    return person("parent's name \"" + p.parentName + "\" is not one to three characters");
  if (std::string face = CheckFaceOf(p.face); !face.empty()) return person(face);
  // Slot 0 stands for nobody, and slot 4 is never filled.
  if ((slot == 0 || slot == 4) &&
      (!p.name.empty() || p.isOccupied() || p.face.kind != FaceRecipe::Kind::Blank))
    return About(Subject::Person, slot, "slot " + Num(slot) + " holds somebody");
  // An empty slot ends here, so its birth year is never weighed.
  if (!p.isOccupied()) {
    if (p.war != 0 || p.politics != 0 || !p.parentName.empty())
      return person("the slot is empty but keeps abilities or a parent");
    return {};
  }
  if (p.birthYear < 1 || p.birthYear > kLastYear)
    return person(Outside("birthYear", p.birthYear, 1, kLastYear));
  if (p.name.empty())
    return About(Subject::Name, slot, "slot " + Num(slot) + ": a person without a name");
  // Persons are made with 3..9, and nothing changes an ability afterwards.
  if (p.war < 3 || p.war > 9) return person(Outside("war", p.war, 3, 9));
  if (p.politics < 3 || p.politics > 9) return person(Outside("politics", p.politics, 3, 9));
  return {};
}

// A newcomer is born up to two years after the year he joins, never later;
// the years only go forward after that. Only the opening roster's reserves
// wait in their slots for a birth year further ahead.
constexpr int kBornAtMostYearsAhead = 2;

BrokenInvariant CheckPersons(const WorldState& w) {
  for (PersonId s = 0; s < kPersonSlots; ++s)
    if (BrokenInvariant broken = CheckPersonValues(s, w.person(s))) return broken;
  return {};
}

// Refuses a birth year more than kBornAtMostYearsAhead past the current year: in year 215, a
// birthYear of 218 fails and 217 passes. Only a person the opening roster lists with that same
// name and birth year is let through.
BrokenInvariant CheckBirthYears(const WorldState& w) {
  for (PersonId s = 0; s < kPersonSlots; ++s) {
    const Person& p = w.person(s);
    if (p.isOccupied() && p.birthYear > w.year + kBornAtMostYearsAhead &&
        !IsOpeningRosterPerson(s, p.name, p.birthYear))
      return About(Subject::Person, s,
                   "slot " + Num(s) + ": birthYear " + Num(p.birthYear) + " after " +
                       Num(w.year + kBornAtMostYearsAhead) + ", the latest a newcomer of " +
                       Num(w.year) + " is born");
  }
  return {};
}

// Every tooltip shows soldiers a province can hold: it is written when a
// turn begins and after a battle, never in the thousandths of one.
BrokenInvariant CheckTooltips(const WorldState& w) {
  // The kNoneShown marker gets its own message and is tested before the 0..100 range.
  for (ProvinceId p = 1; p <= kProvinces; ++p) {
    const int shown = w.shownSoldiers[static_cast<std::size_t>(p)];
    if (shown == WorldState::kNoneShown)
      return About(Subject::Tooltip, p, "province " + Num(p) + ": its tooltip shows no soldiers");
    if (shown < 0 || shown > 100)
      return About(
          Subject::Tooltip, p,
          "province " + Num(p) + ": its tooltip shows " + Num(shown) + " soldiers, outside 0..100");
  }
  return {};
}

// currentProvince and targetProvince may be 0 here; only CheckTurnStart asks for a real province.
// The person indices must lie within the slot table, and battleScale takes only the four listed
// values.
BrokenInvariant CheckTurnVariables(const WorldState& w) {
  if (w.year < kFirstYear || w.year > kLastYear)
    return About(Subject::Calendar, 0, Outside("year", w.year, kFirstYear, kLastYear));
  if (w.season < 1 || w.season > 4)
    return About(Subject::Calendar, 0, Outside("season", w.season, 1, 4));
  if (!(w.playerLord >= 1 && w.playerLord <= 3) && w.playerLord != kDemoPlayer)
    return About(Subject::Player, 0,
                 "the player's lord " + Num(w.playerLord) + " is not 1..3 or 9");
  if (w.currentProvince < 0 || w.currentProvince > kProvinces)
    return About(Subject::Turn, 0, Outside("currentProvince", w.currentProvince, 0, kProvinces));
  if (w.targetProvince < 0 || w.targetProvince > kProvinces)
    return About(Subject::Target, 0, Outside("targetProvince", w.targetProvince, 0, kProvinces));
  if (w.actingPerson < 0 || w.actingPerson >= kPersonSlots)
    return About(Subject::Acting, 0, Outside("actingPerson", w.actingPerson, 0, kPersonSlots - 1));
  if (w.defendingPerson < 0 || w.defendingPerson >= kPersonSlots)
    return About(Subject::Defending, 0,
                 Outside("defendingPerson", w.defendingPerson, 0, kPersonSlots - 1));
  if (w.battleScale != 0 && w.battleScale != 50 && w.battleScale != 75 && w.battleScale != 100)
    return About(Subject::BattleScale, 0,
                 "battleScale " + Num(w.battleScale) + " is not 0, 50, 75 or 100");
  return {};
}

BrokenInvariant AtRecord(std::size_t i, std::string what) {
  return About(Subject::History, static_cast<int>(i), std::move(what));
}

}  // namespace

// The order matters. CheckRanges comes first so that owners are valid slot indices for
// CheckLordsAlive, and CheckBirthYears runs only after CheckTurnVariables has found the year in
// range.
BrokenInvariant CheckWorld(const WorldState& w) {
  // The birth years are weighed against the year once the year is known good.
  for (auto check : {CheckRanges, CheckLordsAlive, CheckNamesDistinct, CheckPersons, CheckTooltips,
                     CheckTurnVariables, CheckBirthYears}) {
    if (BrokenInvariant broken = check(w)) return broken;
  }
  return {};
}

// For a turn that has just begun: the province must be a real one already marked as moved, and the
// current lord must be its owner. No lord may hold all kProvinces provinces, and unless the demo
// player plays, the player's lord must hold at least one.
BrokenInvariant CheckTurnStart(const WorldState& w) {
  const ProvinceId current = w.currentProvince;
  if (current < 1 || current > kProvinces)
    return About(Subject::Turn, 0, "the turn went to province " + Num(current));
  if (w.province(current).hasMoved != 1)
    return AtProvince(current, "province " + Num(current) + " has its turn but hasMoved is " +
                                   Num(w.province(current).hasMoved));
  if (w.currentLord != w.province(current).owner)
    return About(Subject::Turn, 0,
                 "the turn of province " + Num(current) + " went to lord " + Num(w.currentLord) +
                     ", its owner is " + Num(w.province(current).owner));
  for (LordId lord = 1; lord <= 3; ++lord)
    if (CountProvincesOf(w, lord) == kProvinces)
      return About(Subject::World, 0,
                   "lord " + Num(lord) + " holds all 14 provinces, yet the game goes on");
  if (w.playerLord != kDemoPlayer && CountProvincesOf(w, w.playerLord) == 0)
    return About(
        Subject::Player, 0,
        "the player's lord " + Num(w.playerLord) + " holds no province, yet the game goes on");
  return {};
}

std::string CheckFaceRecipe(const FaceRecipe& face) { return CheckFaceOf(face); }

BrokenInvariant CheckHistoryLength(const WorldState& w) {
  const int closed = SeasonsClosedBefore({w.year, w.season});
  // The calendar fixes how many records there must be. In autumn 210 (season 1),
  // SeasonsClosedBefore gives (1+1)%4 = 2, so the history must hold exactly the spring and summer
  // 210 records. std::max turns a negative count into 0.
  if (w.history.size() == static_cast<std::size_t>(std::max(closed, 0))) return {};
  // Points at the last record, or at 0 for an empty history.
  return AtRecord(w.history.size() > 0 ? w.history.size() - 1 : 0,
                  "the history holds " + Num(static_cast<long long>(w.history.size())) +
                      " seasons, " + Num(closed) + " have closed");
}

// Requires index < history.size(), since the record is read without a bounds check. The first
// record must be spring 210 and each later one the season after its predecessor. Each lord's
// counts must be non-negative with at most 100 soldiers a province, so 3 provinces allow up to
// 300. The four counts, neutral included, must add up to kProvinces.
BrokenInvariant CheckHistoryRecord(const WorldState& w, std::size_t index) {
  const SeasonRecord& record = w.history[index];
  const SeasonDate expected =
      index == 0 ? SeasonDate{kFirstYear, kFirstSeason}
                 : SeasonAfter({w.history[index - 1].year, w.history[index - 1].season});
  const std::string which = "history record " + Num(static_cast<long long>(index) + 1) + " (" +
                            Num(record.year) + " season " + Num(record.season) + ")";
  if (SeasonDate{record.year, record.season} != expected)
    return AtRecord(
        index, which + " should be of " + Num(expected.year) + " season " + Num(expected.season));
  int provinces = 0;
  for (std::size_t lord = 0; lord < 4; ++lord) {
    const int held = record.provinces[lord], soldiers = record.soldiers[lord];
    provinces += held;
    // held * 100 is 0 for a lord with no province, so any soldier counted for him fails.
    if (held < 0 || soldiers < 0 || soldiers > held * 100)
      return AtRecord(index, which + ": lord " + Num(static_cast<long long>(lord)) + " holds " +
                                 Num(held) + " provinces with " + Num(soldiers) + " soldiers");
  }
  if (provinces != kProvinces)
    return AtRecord(index, which + ": " + Num(provinces) + " provinces, not 14");
  return {};
}

BrokenInvariant CheckHistory(const WorldState& w) {
  if (BrokenInvariant broken = CheckHistoryLength(w)) return broken;
  for (std::size_t i = 0; i < w.history.size(); ++i)
    if (BrokenInvariant broken = CheckHistoryRecord(w, i)) return broken;
  return {};
}

// Adds kProvinces turns for each closed season to the provinces marked as moved this round. In
// summer 210, one season has closed, so with five provinces moved the result is 14 + 5 = 19.
long long TurnsBegun(const WorldState& w) {
  long long moved = 0;
  for (ProvinceId p = 1; p <= kProvinces; ++p) moved += w.province(p).hasMoved;
  return kProvinces * static_cast<long long>(SeasonsClosedBefore({w.year, w.season})) + moved;
}

}  // namespace tarnel
