#pragma once
// What holds in every game between two turns, whatever happened before:
// values in their ranges, a living lord for every owned province, distinct
// names among the living, well-formed persons, faces and tooltips, and a
// war history of one record for every closed season. The simulator's
// checker runs these after every turn; the saved game's reader refuses a
// file that breaks any of them.

#include <string>

#include "world/WorldState.h"

namespace tarnel {

struct BrokenInvariant {
  // What the broken rule is about, so that a reader can point at its line.
  enum class Subject {
    World,
    Province,
    Tooltip,
    Person,
    Name,
    Calendar,
    Player,
    Turn,
    Target,
    Acting,
    Defending,
    BattleScale,
    History
  };
  std::string what;  // one line; empty while everything holds
  Subject subject = Subject::World;
  int index = 0;  // the province, the person slot or the history record

  explicit operator bool() const { return !what.empty(); }
};

// Everything that holds at any moment between two events, but the history.
BrokenInvariant CheckWorld(const WorldState& world);

// The war history: one record for each season closed since spring 210, in
// order, each with 14 provinces and no more than 100 soldiers a province.
BrokenInvariant CheckHistory(const WorldState& world);
// Its parts, for a checker that looks at each new record once.
BrokenInvariant CheckHistoryLength(const WorldState& world);
BrokenInvariant CheckHistoryRecord(const WorldState& world, std::size_t index);

// What holds when a turn has begun in a game that is still being played:
// the turn belongs to a province that has moved and to its owner, the
// player's lord still holds land, and nobody has won yet.
BrokenInvariant CheckTurnStart(const WorldState& world);

// "" for a face the game can make again, otherwise why it cannot.
std::string CheckFaceRecipe(const FaceRecipe& face);

// How many turns have begun since the game started: 14 for every season
// closed, and those of the current round.
long long TurnsBegun(const WorldState& world);

}  // namespace tarnel
