/*
 * Holds the table of the eight domestic commands, in the order of their buttons, and two lookups
 * built on it: which buttons a province's gold enables, and which command a function key presses.
 * TARNEL_WINDOW_TEXT expands to its text alone, so every string in the table is the plain
 * Japanese.
 */
#include "commands/CommandTable.h"

#include "commands/DomesticCommands.h"

// Marks a text the windows show translated in `context`; the translation
// file is made from these marks (scripts/update-translations.sh). The rules
// keep the Japanese.
#define TARNEL_WINDOW_TEXT(context, text) text

namespace tarnel {

// Index k is both Command1(k) and RunCommand's index, and entry k answers to key F(k+1).
// ComputerLord's OrderIsOpen treats index 6 as free and index 7 as doing nothing, so reordering
// entries would break it.
const std::array<DomesticCommand, kCommandCount> kDomesticCommands = {{
    {TARNEL_WINDOW_TEXT("MainWindow", "耕地開発"), TARNEL_WINDOW_TEXT("Accessibility", "耕地開発"),
     TARNEL_WINDOW_TEXT("Accessibility", "F1　耕地を開発して産を上げます。秋の収穫が増えます。"),
     DevelopFarmland, true, 1},
    {TARNEL_WINDOW_TEXT("MainWindow", "城街造"), TARNEL_WINDOW_TEXT("Accessibility", "城街造"),
     TARNEL_WINDOW_TEXT("Accessibility", "F2　城と街を造って城街を上げます。秋の税が増えます。"),
     BuildTown, true, 2},
    {TARNEL_WINDOW_TEXT("MainWindow", "兵　備"), TARNEL_WINDOW_TEXT("Accessibility", "兵備"),
     TARNEL_WINDOW_TEXT("Accessibility", "F3　兵を集めます。"), RecruitSoldiers, true, 3},
    {TARNEL_WINDOW_TEXT("MainWindow", "訓　練"), TARNEL_WINDOW_TEXT("Accessibility", "訓練"),
     TARNEL_WINDOW_TEXT("Accessibility", "F4　兵を訓練します。"), TrainSoldiers, true, 4},
    {TARNEL_WINDOW_TEXT("MainWindow", "武　備"), TARNEL_WINDOW_TEXT("Accessibility", "武備"),
     TARNEL_WINDOW_TEXT("Accessibility", "F5　武器をそろえて武備を上げます。"), BuildArmament, true,
     5},
    {TARNEL_WINDOW_TEXT("MainWindow", "糧購入"), TARNEL_WINDOW_TEXT("Accessibility", "糧購入"),
     TARNEL_WINDOW_TEXT("Accessibility", "F6　糧を買います。"), BuyFood, true, 6},
    {TARNEL_WINDOW_TEXT("MainWindow", "領内視察"), TARNEL_WINDOW_TEXT("Accessibility", "領内視察"),
     TARNEL_WINDOW_TEXT("Accessibility", "F7　領内を視察します。"), InspectDomain, false, 7},
    {TARNEL_WINDOW_TEXT("MainWindow", "無行動"), TARNEL_WINDOW_TEXT("Accessibility", "無行動"),
     TARNEL_WINDOW_TEXT("Accessibility", "F8　何もせずに番を終えます。"), nullptr, false, 8},
}};

// The array is value-initialised to all false, then each entry is set. For example, gold 0 enables
// only indices 6 and 7, the two entries that do not pay.
std::array<bool, kCommandCount> CommandButtonsFor(int gold) {
  std::array<bool, kCommandCount> enabled{};
  for (std::size_t k = 0; k < enabled.size(); ++k)
    enabled[k] = !kDomesticCommands[k].paysGold || gold >= 1;
  return enabled;
}

// This is a linear search that returns the first entry with that key. Game::PressKey passes 1..12,
// so F9..F12 give -1.
int CommandOfFunctionKey(int n) {
  for (std::size_t k = 0; k < kDomesticCommands.size(); ++k)
    if (kDomesticCommands[k].functionKey == n) return int(k);
  return -1;
}

}  // namespace tarnel
