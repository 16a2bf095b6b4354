/*
 * Keeps the person slots consistent when people die or move. ClearSlot wipes a person's data but
 * not the name or face, and GiveBlankFace resets only the face. MovePerson copies each field, then
 * clears and blanks the source.
 */
#include "people/SlotOperations.h"

namespace tarnel {

void ClearSlot(Person& person) {
  person.birthYear = 0;
  person.war = 0;
  person.politics = 0;
  person.hasActed = 0;
  person.parentName.clear();
}

void GiveBlankFace(Person& person) {
  person.portrait = Picture();
  person.face = FaceRecipe();
}

void MovePerson(WorldState& world, PersonId from, PersonId to) {
  // Without this check, moving a slot onto itself would copy it and then wipe it.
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
  target.face = source.face;
  Person& emptied = world.person(from);
  ClearSlot(emptied);
  GiveBlankFace(emptied);
}

}  // namespace tarnel
