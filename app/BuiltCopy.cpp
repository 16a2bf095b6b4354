// The copy run from the build folder: its pictures and pages lie beside it.
#include "app/ThisCopy.h"

tarnel::GameCopy tarnel::app::ThisCopy() { return GameCopy::Built; }
