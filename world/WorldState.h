#pragma once
// The whole game in one record: 40 person slots, 14 provinces (entry 0 is
// "no province" and stays zero), the turn variables and the chronicle.

#include <array>
#include <limits>
#include <string>
#include <vector>

#include "world/Phrase.h"

#include "world/Picture.h"
#include "world/Types.h"

namespace tarnel {

// What a portrait was made from, so that a saved game can make it again
// without keeping pixels: the blank face, the picture of an opening roster
// slot, or a base face with an upper and a lower part of the face kit.
struct FaceRecipe {
  enum class Kind { Blank, Roster, Composed };
  Kind kind = Kind::Blank;
  PersonId rosterSlot = 0;  // Roster: whose opening picture it is
  int base = 0, upper = 0, lower = 0;  // Composed: pictures of the face kit

  static FaceRecipe Roster(PersonId slot) {
    FaceRecipe r;
    r.kind = Kind::Roster;
    r.rosterSlot = slot;
    return r;
  }
  static FaceRecipe Composed(int base, int upper, int lower) {
    FaceRecipe r;
    r.kind = Kind::Composed;
    r.base = base;
    r.upper = upper;
    r.lower = lower;
    return r;
  }
  friend bool operator==(const FaceRecipe&, const FaceRecipe&) = default;
};

struct Person {
  std::string name;  // kept when the slot is emptied
  int birthYear = 0;  // 0: the slot holds nobody
  int war = 0;
  int politics = 0;
  int hasActed = 0;
  std::string parentName;  // family ties go by name, never by slot
  Picture portrait;  // blank (0×0) for nobody
  FaceRecipe face;  // what `portrait` was made from; copied with it

  bool isOccupied() const { return birthYear != 0; }
};

struct Province {
  LordId owner = 0;
  int farmland = 0;
  int town = 0;
  int food = 0;
  int gold = 0;
  int soldiers = 0;  // thousandths only while a battle is being fought
  int training = 0;
  int armament = 0;
  int hasMoved = 0;
  std::array<ProvinceId, 3> neighbors{};  // slot 1 is never 0 for a real province
};

// How the war stood when a season closed: provinces held and soldiers in
// total, index 0 for the neutral provinces and 1..3 for the lords. The war
// chart draws these; the saved game keeps them.
struct SeasonRecord {
  int year = 0;
  int season = 0;  // the season that closed, 1..4 as in WorldState::season
  std::array<int, 4> provinces{};
  std::array<int, 4> soldiers{};

  friend bool operator==(const SeasonRecord&, const SeasonRecord&) = default;
};

struct WorldState {
  std::array<Person, kPersonSlots> persons{};
  std::array<Province, kProvinces + 1> provinces{};
  // The soldiers each province icon's tooltip shows, index 1..14 (the
  // tooltip is the province's name, "：", then these). A tooltip is
  // rewritten at the start of every turn and for a province a battle or a
  // lord's fall has changed, so it lags the soldiers in between: the upkeep
  // of a new season may halve them after the turn's tooltips were written.
  // kNoneShown before the first (the tooltip then ends at its "：").
  static constexpr int kNoneShown = std::numeric_limits<int>::min();
  std::array<int, kProvinces + 1> shownSoldiers = [] {
    std::array<int, kProvinces + 1> none{};
    none.fill(kNoneShown);
    return none;
  }();

  int year = 0;
  int season = 0;  // 1 autumn, 2 winter, 3 spring, 4 summer
  ProvinceId currentProvince = 0;
  LordId currentLord = 0;
  ProvinceId targetProvince = 0;
  LordId playerLord = 0;
  PersonId actingPerson = 0;
  PersonId defendingPerson = 0;
  int battleScale = 0;

  std::vector<Phrase> chronicle;
  // One record for every season closed since the game began, oldest first.
  std::vector<SeasonRecord> history;

  Person& person(PersonId id) { return persons.at(static_cast<std::size_t>(id)); }
  const Person& person(PersonId id) const { return persons.at(static_cast<std::size_t>(id)); }
  Province& province(ProvinceId id) { return provinces.at(static_cast<std::size_t>(id)); }
  const Province& province(ProvinceId id) const {
    return provinces.at(static_cast<std::size_t>(id));
  }
};

}  // namespace tarnel
