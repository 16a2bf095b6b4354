#pragma once
// Where the game's windows open: every one of them centred on the screen's
// available area (the screen less its panels and docks), so none opens under
// a panel and all share one centre.

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace tarnel::ui {

// The top-left corner that centres a frame of `frame` size in `area`. A
// frame larger than the area keeps its top-left corner inside it, so the
// title bar stays within reach.
QPoint CentredTopLeft(QSize frame, QRect area);

// Moves the window so its frame is centred on the available area of the
// screen it is on (the primary screen before it has one).
void CentreOnAvailableArea(QWidget& window);

}  // namespace tarnel::ui
