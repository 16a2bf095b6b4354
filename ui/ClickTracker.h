#pragma once
// A click as a push button counts one: the left button pressed on the
// control and released still over it. Labels that act as buttons keep one.

#include <QMouseEvent>
#include <QRect>

namespace tarnel::ui {

class ClickTracker {
 public:
  void Press(const QMouseEvent* event) { pressed_ = event->button() == Qt::LeftButton; }
  // True when this release completes a click inside `area`.
  bool Release(const QMouseEvent* event, QRect area) {
    const bool click =
        pressed_ && event->button() == Qt::LeftButton && area.contains(event->position().toPoint());
    pressed_ = false;
    return click;
  }

 private:
  bool pressed_ = false;
};

}  // namespace tarnel::ui
