#include "people/SlotOperations.h"

namespace tarnel {

void ClearSlot(Person& person) {
  person.birthYear = 0;
  person.war = 0;
  person.politics = 0;
  person.hasActed = 0;
  person.parentName.clear();
}

void MovePerson(WorldState& world, PersonId from, PersonId to) {
  if (from == to) return;
  const Person& source = world.person(from);
  Person& target = world.person(to);
  target.name = source.name;
  target.birthYear = source.birthYear;
  target.politics = source.politics;
  target.war = source.war;
  target.parentName = source.parentName;
  target.hasActed = source.hasActed;
  target.portrait = source.portrait;
  Person& emptied = world.person(from);
  ClearSlot(emptied);
  emptied.portrait = world.person(0).portrait;
}

}  // namespace tarnel
