// The copy cmake --install and the package put in <prefix>/games: its
// pictures and pages lie in the data folder chosen at build time.
#include "app/ThisCopy.h"

tarnel::GameCopy tarnel::app::ThisCopy() { return GameCopy::Installed; }
