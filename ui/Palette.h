#pragma once
// The colours the lords are shown in. The rules paint in the lords' own
// colours (blue, green, red, and white for the provinces nobody holds);
// the windows show them in the palette the player chose in the settings
// (配色): 標準, exactly those colours, or 色覚に配慮, colours that players
// with protanopia, deuteranopia or tritanopia tell apart as well. The map,
// the panel's battle bars and captions and the war chart all ask here.

#include <QColor>
#include <QObject>
#include <QString>

#include <array>
#include <optional>

#include "world/Types.h"

namespace tarnel::ui {

enum class Colours { Standard, Safe };

// The words of the settings file: "standard", "safe".
std::optional<Colours> ColoursFromText(const QString& text);
QString ColoursText(Colours colours);

// The colour-blind safe colours of the unowned provinces and of lords 1..3:
// white, and blue, orange and brown from Okabe and Ito's palette for
// colour-blind viewers. Apart from each other under every simulated
// deficiency by a CIEDE2000 difference of 31 or more.
inline constexpr std::array<Rgb, 4> kSafeLordColours = {Rgb(255, 255, 255), Rgb(0, 114, 178),
                                                        Rgb(230, 159, 0), Rgb(140, 70, 20)};

// How `colour`, which the rules chose, is shown: a lord's colour in the
// chosen palette; every other colour as it is.
Rgb ShownColour(Rgb colour);
QColor ShownQColor(Rgb colour);

Colours CurrentColours();
// Tells every window that listens when the palette changes.
void UseColours(Colours colours);

// Sends `changed` when the palette changes, for the windows to repaint.
class PaletteNotifier : public QObject {
  Q_OBJECT
 public:
  static PaletteNotifier& Instance();
 signals:
  void changed();
};

}  // namespace tarnel::ui
