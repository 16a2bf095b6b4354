#pragma once
// The keyboard's focus mark: a frame around the control the keys act on (a
// province, a lord, a person in the chooser), drawn only once the player
// has moved it with the keys, so a game played with the mouse looks as it
// always did. Two bands, black outside and white inside, so it shows on
// every colour of the map; whole pixels only, so it stays crisp at every
// zoom. Decoration to a screen reader: the focus itself is what it hears.

#include "ui/Style.h"

namespace tarnel::ui {

class FocusMark : public ShapeWidget {
  Q_OBJECT

 public:
  FocusMark(QWidget* parent, const QString& name);
  // Around `target` (a child of the same parent), in front of everything.
  void Surround(const QWidget* target);

 protected:
  void paintEvent(QPaintEvent*) override;
};

}  // namespace tarnel::ui
