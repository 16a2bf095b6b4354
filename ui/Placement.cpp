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

namespace {
constexpr int kGapBeside = 8;  // between the main window and a window beside it
}  // namespace

QRect PlaceBeside(const QRect& mainFrame, QSize wanted, QSize least, const QRect& available,
                  const QRect& crowded) {
  const int roomRight = available.right() - mainFrame.right() - kGapBeside;
  const int roomLeft = mainFrame.left() - available.left() - kGapBeside;
  const int roomBelow = available.bottom() - mainFrame.bottom() - kGapBeside;
  const int roomAbove = mainFrame.top() - available.top() - kGapBeside;
  const bool tallEnough = std::min(mainFrame.height(), available.height()) >= least.height();
  // Beside it: as tall as the main window, level with it as far as the area lets.
  const int tall = std::min(mainFrame.height(), available.height());
  const int top = std::clamp(mainFrame.top(), available.top(), available.bottom() - tall + 1);
  if (tallEnough && roomRight >= least.width())
    return QRect(mainFrame.right() + 1 + kGapBeside, top, std::min(wanted.width(), roomRight),
                 tall);
  if (tallEnough && roomLeft >= least.width()) {
    const int width = std::min(wanted.width(), roomLeft);
    return QRect(mainFrame.left() - kGapBeside - width, top, width, tall);
  }
  // Under or over it: as wide as the main window.
  const int wide = std::min(mainFrame.width(), available.width());
  const int left = std::clamp(mainFrame.left(), available.left(), available.right() - wide + 1);
  const bool wideEnough = wide >= least.width();
  if (wideEnough && roomBelow >= least.height())
    return QRect(left, mainFrame.bottom() + 1 + kGapBeside, wide,
                 std::min(wanted.height(), roomBelow));
  if (wideEnough && roomAbove >= least.height()) {
    const int height = std::min(wanted.height(), roomAbove);
    return QRect(left, mainFrame.top() - kGapBeside - height, wide, height);
  }
  // A screen too small for both: over the part of the main window it may cover.
  const QRect room =
      crowded.intersected(available).isEmpty() ? available : crowded.intersected(available);
  const QSize size = wanted.boundedTo(room.size());
  // Flush with its right edge: a window wider than the map still leaves the
  // panels beside the map alone.
  return QRect(QPoint(room.right() - size.width() + 1, room.top()), size);
}

QMargins FrameMargins(const QRect& frame, const QRect& client) {
  return QMargins(client.left() - frame.left(), client.top() - frame.top(),
                  frame.right() - client.right(), frame.bottom() - client.bottom());
}

void CentreOnAvailableArea(QWidget& window) {
  QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  // Before the first show the frame is the client area alone; a border and a
  // title bar are all it lacks.
  window.move(CentredTopLeft(window.frameGeometry().size(), screen->availableGeometry()));
}

}  // namespace tarnel::ui
