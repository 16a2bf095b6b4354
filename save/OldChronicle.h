#pragma once
// Version 1 of the saved game kept the chronicle as Japanese text, before
// the rules spoke in phrases. Each such line is read back into the phrase
// whose Japanese wording gives exactly that line, so an old game's
// chronicle (and its battle captions) reads in every edition; a line no
// phrase gives stays as it is.

#include <string>

#include "world/Phrase.h"

namespace tarnel {

// The phrase of an old chronicle line, or the line as a literal. Either way
// its Japanese wording is the line, byte for byte.
Phrase PhraseOfOldChronicleLine(const std::string& line);

}  // namespace tarnel
