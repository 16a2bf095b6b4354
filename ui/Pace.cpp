#include "ui/Pace.h"

namespace tarnel::ui {

namespace {
Pace currentPace = Pace::Standard;  // the event thread alone reads and sets it
}  // namespace

void SetPace(Pace pace) { currentPace = pace; }
Pace CurrentPace() { return currentPace; }
int PacedMs(int standardMs) { return standardMs / int(currentPace); }

}  // namespace tarnel::ui
