#include "people/LifeEvents.h"

namespace tarnel {

// Deaths, successions and newcomers come later; the calendar already makes
// its three draws for every slot it tests.
void RunLifeEvent(Game&, PersonId) {}

}  // namespace tarnel
