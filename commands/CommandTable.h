#pragma once
// The eight domestic commands in the order of their buttons (Command1(0) ..
// Command1(7)) and keys (F1 .. F8): what each is called on its button and to
// a screen reader, what it does, whether it costs gold and which key presses
// it. The buttons, the screen readers' names, the turn that enables the
// buttons, the saved game's reader and the keys all read this one table.

#include <array>

#include "world/GameContext.h"

namespace tarnel {

inline constexpr int kCommandCount = 8;

struct DomesticCommand {
  const char* caption;  // on the button; the windows translate it as MainWindow's
  const char* spokenName;  // a screen reader's name of the button (Accessibility's)
  const char* meaning;  // a screen reader's description, its key first (Accessibility's)
  // What it does on currentProvince with actingPerson; null for 無行動, the
  // one command that does nothing and so asks for nobody.
  void (*run)(GameContext& game);
  bool paysGold;  // costs 1 gold, so its button is enabled only while there is some
  int functionKey;  // n of the key Fn that presses the button
};

extern const std::array<DomesticCommand, kCommandCount> kDomesticCommands;

// The buttons a turn of the player's enables in a province holding `gold`:
// the paying commands only with 1 gold or more, the others always.
std::array<bool, kCommandCount> CommandButtonsFor(int gold);

// The command the key Fn presses, or -1 for a key that presses none.
int CommandOfFunctionKey(int n);

}  // namespace tarnel
