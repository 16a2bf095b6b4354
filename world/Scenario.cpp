/*
 * Holds the opening map and roster as constant tables and copies them into a WorldState by index,
 * so a table's position and the slot or province number must agree. The lookups and roster checks
 * read the same tables and answer empty or false for numbers outside them.
 */
#include "world/Scenario.h"

namespace tarnel {

// Entry 0 is a placeholder so a ProvinceId indexes the array directly; the lookups skip it by
// accepting only 1..kProvinces.
const std::array<ScenarioProvince, kProvinces + 1> kScenarioProvinces = {{
    {"", 0, {0, 0, 0}},
    {"魏　", 1, {2, 5, 0}},
    {"洛陽", 1, {1, 3, 4}},
    {"長安", 0, {12, 2, 0}},
    {"許昌", 1, {8, 5, 2}},
    {"寿春", 1, {7, 4, 1}},
    {"会稽", 3, {7, 14, 0}},
    {"呉　", 3, {14, 5, 6}},
    {"襄陽", 1, {10, 12, 4}},
    {"江夏", 3, {10, 14, 0}},
    {"荊州", 2, {9, 13, 8}},
    {"成都", 0, {12, 13, 0}},
    {"漢中", 0, {3, 8, 11}},
    {"永安", 0, {10, 11, 0}},
    {"予章", 3, {7, 9, 6}},
}};

namespace {

// One roster row; parentName refers to a parent by name, not by slot, and is empty when none is
// recorded.
struct RosterEntry {
  const char* name;
  int birthYear, politics, war;
  const char* parentName;
};

// Slots 0..39 of the opening roster; slots 0, 4 and 19 are empty.
constexpr RosterEntry kRoster[kPersonSlots] = {
    {"", 0, 0, 0, ""},
    {"曹操", 160, 9, 7, ""},
    {"劉備", 161, 8, 5, ""},
    {"孫権", 182, 7, 5, ""},
    {"", 0, 0, 0, ""},
    {"司馬師", 208, 9, 6, "司馬懿"},
    {"司馬昭", 211, 9, 7, "司馬懿"},
    {"鍾会", 225, 7, 5, ""},
    {"曹芳", 232, 4, 3, "曹叡"},
    {"司馬炎", 236, 7, 5, "司馬昭"},
    {"曹丕", 175, 7, 7, "曹操"},
    {"曹叡", 200, 7, 4, "曹丕"},
    {"曹仁", 168, 5, 7, ""},
    {"曹真", 175, 4, 7, ""},
    {"曹爽", 200, 4, 5, "曹真"},
    {"夏侯淵", 155, 4, 8, ""},
    {"司馬懿", 185, 9, 8, ""},
    {"徐晃", 165, 4, 8, ""},
    {"張遼", 165, 4, 9, ""},
    {"", 0, 0, 0, ""},
    {"劉禅", 207, 3, 3, "劉備"},
    {"諸葛亮", 175, 9, 8, ""},
    {"関羽", 163, 5, 9, ""},
    {"張飛", 165, 3, 9, ""},
    {"趙雲", 165, 6, 8, ""},
    {"黄忠", 160, 4, 8, ""},
    {"馬超", 176, 3, 8, ""},
    {"関興", 200, 4, 7, "関羽"},
    {"張苞", 200, 4, 7, "張飛"},
    {"姜維", 207, 4, 7, ""},
    {"孫瑜", 160, 3, 6, ""},
    {"周瑜", 150, 7, 9, ""},
    {"魯粛", 160, 8, 4, ""},
    {"諸葛瑾", 174, 7, 3, ""},
    {"諸葛恪", 203, 5, 5, "諸葛瑾"},
    {"呂蒙", 165, 5, 8, ""},
    {"陸遜", 183, 6, 8, ""},
    {"陸抗", 226, 7, 6, "陸遜"},
    {"孫峻", 219, 4, 4, ""},
    {"張昭", 156, 9, 3, ""},
};

}  // namespace

std::string ProvinceName(ProvinceId province) {
  if (province < 1 || province > kProvinces) return {};
  return kScenarioProvinces[static_cast<std::size_t>(province)].name;
}

// Lords 1..3 sit in roster slots 1..3, so the lord number indexes kRoster directly.
std::string OpeningLordName(LordId lord) {
  if (lord < 1 || lord > 3) return {};
  return kRoster[lord].name;
}

void LoadRoster(WorldState& world) {
  // Slot 0 is left untouched; empty rows still overwrite their slot with an empty name and zero
  // values.
  for (PersonId slot = 1; slot < kPersonSlots; ++slot) {
    Person& p = world.person(slot);
    const RosterEntry& e = kRoster[slot];
    p.name = e.name;
    p.birthYear = e.birthYear;
    p.politics = e.politics;
    p.war = e.war;
    p.parentName = e.parentName;
  }
}

bool InOpeningRoster(PersonId slot) {
  // A zero birth year marks the empty rows (0, 4, 19), so this reads the table rather than a list
  // of slots.
  return slot >= 0 && slot < kPersonSlots && kRoster[slot].birthYear != 0;
}

bool IsOpeningRosterPerson(PersonId slot, const std::string& name, int birthYear) {
  return InOpeningRoster(slot) && kRoster[slot].birthYear == birthYear &&
         name == kRoster[slot].name;
}

void LoadOpeningMap(WorldState& world) {
  for (ProvinceId i = 1; i <= kProvinces; ++i) {
    Province& p = world.province(i);
    const ScenarioProvince& opening = kScenarioProvinces[static_cast<std::size_t>(i)];
    p.owner = opening.owner;
    p.neighbors = opening.neighbors;
    p.farmland = 20;
    p.food = 30;
    p.town = (i == 2 || i == 3 || i == 4 || i == 7 || i == 11) ? 40 : 20;
    p.gold = (i == 8 || i == 10) ? 5 : 10;
    // Only owned provinces get forces: province 3, owner 0, starts with 0 soldiers, training and
    // armament but town 40; province 1, owner 1, gets 20 of each, town 20 and gold 10.
    const int forces = p.owner != 0 ? 20 : 0;
    p.soldiers = forces;
    p.training = forces;
    p.armament = forces;
    p.hasMoved = 0;
  }
}

}  // namespace tarnel
