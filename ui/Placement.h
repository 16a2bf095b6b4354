#pragma once
// Where the game's windows open: the modal ones centred on the screen's
// available area (the screen less its panels and docks), so none opens under
// a panel and all share one centre; the modeless ones (the war chart, a
// replay watched beside the game) beside the main window, never over it
// while there is room. Worked out on rectangles alone, so any screen can be
// tried without having it.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace tarnel::ui {

// The top-left corner that centres a frame of `frame` size in `area`. A
// frame larger than the area keeps its top-left corner inside it, so the
// title bar stays within reach.
QPoint CentredTopLeft(QSize frame, QRect area);

// Where a window's frame goes beside the main window's frame `mainFrame`, on
// the `available` area: to the right, else the left (as tall as the main
// window), else below, else above (as wide as it), on the first side with
// room for at least `least`, taking up to `wanted` of that room. When no
// side has room enough it goes into `crowded` (the part of the main window
// it may cover, the map for the war chart) at its top-right corner, made
// no larger than `crowded`.
QRect PlaceBeside(const QRect& mainFrame, QSize wanted, QSize least, const QRect& available,
                  const QRect& crowded);

// How thick a window's frame is on each side: its frame's rectangle less
// its client area's (both in screen coordinates).
QMargins FrameMargins(const QRect& frame, const QRect& client);

// Moves the window so its frame is centred on the available area of the
// screen it is on (the primary screen before it has one).
void CentreOnAvailableArea(QWidget& window);

}  // namespace tarnel::ui
