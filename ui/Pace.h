#pragma once
// The pace of the game for the whole program: the computer's turn, the
// self-closing message and the splash wait their interval divided by it.
// It changes only how long the timers wait, never what happens or in which
// order; each timer reads it when it is armed, so a change applies at once.

#include "platform/Settings.h"

namespace tarnel::ui {

void SetPace(Pace pace);
Pace CurrentPace();
// An interval of the standard pace at the current pace.
int PacedMs(int standardMs);

}  // namespace tarnel::ui
