/*
 * Picks successors from the lord's officer slots, lord*10 to lord*10+9 (20..29 for lord 2).
 * Children are matched by their parentName against the lord's name.
 */
#include "people/Succession.h"

#include "world/Text.h"

namespace tarnel {

PersonId FindEldestChild(const WorldState& world, LordId lord) {
  const std::string& lordName = world.person(lord).name;
  PersonId chosen = 0;
  for (PersonId k = lord * 10; k <= lord * 10 + 9; ++k) {
    const Person& p = world.person(k);
    // An empty lord name matches no one, so children of no one are never taken as heirs.
    if (lordName.empty() || p.parentName != lordName) continue;
    // The strict < keeps the lowest slot among children born in the same year.
    if (chosen == 0 || p.birthYear < world.person(chosen).birthYear) chosen = k;
  }
  return chosen;
}

PersonId FindBestOfficer(const WorldState& world, LordId lord) {
  const std::string lordInitial = text::Left(world.person(lord).name, 1);
  PersonId chosen = 0;  // slot 0 scores 0
  for (PersonId k = lord * 10; k <= lord * 10 + 9; ++k) {
    const Person& p = world.person(k);
    if (!p.isOccupied()) continue;
    // The bonus is the candidate's alone: the current choice is measured plain.
    const int bonus = text::Left(p.name, 1) == lordInitial ? 7 : 0;
    const Person& best = world.person(chosen);
    // Example: the best so far is 8+8=16; a 5+5 candidate sharing the initial scores 17 and is
    // chosen, after which a plain 6+5 loses to his 10.
    if (p.war + p.politics + bonus > best.war + best.politics) chosen = k;
  }
  return chosen;
}

}  // namespace tarnel
