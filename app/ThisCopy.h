#pragma once
// Which copy of the game this program is: the one run from the build folder
// or the one installed. Each is linked with its own answer.

#include "platform/DataPaths.h"

namespace tarnel::app {

GameCopy ThisCopy();

}  // namespace tarnel::app
