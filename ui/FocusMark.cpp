/*
 * A hidden, click-through frame: Surround sets it just outside a sibling and brings it to the
 * front, and paintEvent fills its edge with a black band, then a white one inside it.
 */
#include "ui/FocusMark.h"

#include <QPainter>

namespace tarnel::ui {

namespace {
constexpr int kOuter = 2;  // the black band
constexpr int kInner = 1;  // the white band inside it
// Black 2, white 1 and one clear pixel: a 48×64 target at (64,56) gets a 56×72 mark at (60,52).
constexpr int kGap = kOuter + kInner + 1;  // from the control's edge
}  // namespace

FocusMark::FocusMark(QWidget* parent, const QString& name)
    : ShapeWidget(parent, name, QRect(), std::nullopt, Qt::black, kOuter) {
  // Clicks fall through to the control beneath.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  hide();
}

void FocusMark::Surround(const QWidget* target) {
  setGeometry(target->geometry().adjusted(-kGap, -kGap, kGap, kGap));
  raise();
  show();
  update();
}

void FocusMark::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const auto band = [&painter](QRect r, int w, QColor colour) {
    painter.fillRect(QRect(r.left(), r.top(), r.width(), w), colour);
    painter.fillRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w), colour);
    painter.fillRect(QRect(r.left(), r.top(), w, r.height()), colour);
    painter.fillRect(QRect(r.right() - w + 1, r.top(), w, r.height()), colour);
  };
  band(rect(), kOuter, Qt::black);
  band(rect().adjusted(kOuter, kOuter, -kOuter, -kOuter), kInner, Qt::white);
}

}  // namespace tarnel::ui
