#include "ui/Placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace tarnel::ui {

QPoint CentredTopLeft(QSize frame, QRect area) {
  const int x = area.x() + (area.width() - frame.width()) / 2;
  const int y = area.y() + (area.height() - frame.height()) / 2;
  return {std::max(x, area.x()), std::max(y, area.y())};
}

void CentreOnAvailableArea(QWidget& window) {
  QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  // Before the first show the frame is the client area alone; a border and a
  // title bar are all it lacks.
  window.move(CentredTopLeft(window.frameGeometry().size(), screen->availableGeometry()));
}

}  // namespace tarnel::ui
