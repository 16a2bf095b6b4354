#pragma once
// Names in the English edition: pinyin without tone marks, surname first
// ("Cao Cao", "Zhuge Liang", "Chang'an"). The game keeps every name in its
// own characters; only what the player reads is romanised, so a name made
// up in a game reads right in either edition.

#include <string>
#include <string_view>

namespace tarnel::ui {

// A person's name: the surname (one character, or one of the game's
// two-character surnames) and the given name, each capitalised.
std::string RomanisedName(std::string_view name);
// A province's name, with or without its full-width padding.
std::string RomanisedProvince(std::string_view name);
// The reading of one character of the game's names; empty when it has none.
std::string_view ReadingOf(std::string_view character);

}  // namespace tarnel::ui
