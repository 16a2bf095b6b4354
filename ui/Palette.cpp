/*
 * Holds the program's chosen palette and maps the rules' colours to shown ones: the standard
 * palette passes every colour through, while the safe one swaps a colour equal to a lord's for
 * that lord's safe entry. UseColours records a new choice and signals the single PaletteNotifier.
 */
#include "ui/Palette.h"

#include "world/WorldRules.h"

namespace tarnel::ui {

namespace {
Colours current = Colours::Standard;
}

std::optional<Colours> ColoursFromText(const QString& text) {
  if (text == QLatin1String("standard")) return Colours::Standard;
  if (text == QLatin1String("safe")) return Colours::Safe;
  return std::nullopt;
}

QString ColoursText(Colours colours) {
  return colours == Colours::Safe ? QStringLiteral("safe") : QStringLiteral("standard");
}

Rgb ShownColour(Rgb colour) {
  if (current == Colours::Standard) return colour;
  // Lords 0..3 index kSafeLordColours directly; the first lord whose colour matches wins, so a
  // colour equal to LordColor(2) shows as entry 2.
  for (LordId lord = 0; lord < LordId(kSafeLordColours.size()); ++lord)
    if (LordColor(lord) == colour) return kSafeLordColours[std::size_t(lord)];
  return colour;
}

QColor ShownQColor(Rgb colour) {
  const Rgb shown = ShownColour(colour);
  return QColor(shown.red(), shown.green(), shown.blue());
}

Colours CurrentColours() { return current; }

void UseColours(Colours colours) {
  // Listeners hear `changed` only when the palette really differs.
  if (colours == current) return;
  current = colours;
  emit PaletteNotifier::Instance().changed();
}

PaletteNotifier& PaletteNotifier::Instance() {
  // Built on first call and shared by every caller.
  static PaletteNotifier notifier;
  return notifier;
}

}  // namespace tarnel::ui
