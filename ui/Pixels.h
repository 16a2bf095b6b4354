#pragma once
// Pictures between the rules and Qt: the rules keep plain 0xAARRGGBB pixels,
// the windows draw QImages. Also the picture control that stretches a small
// picture to its size with hard pixel edges.

#include <QImage>
#include <QMetaMethod>
#include <QWidget>

#include "ui/ClickTracker.h"
#include "world/Picture.h"

namespace tarnel::ui {

// ARGB32; a blank picture gives a null image.
QImage ToQImage(const tarnel::Picture& picture);
// Any image format; a null image gives a blank picture.
tarnel::Picture FromQImage(const QImage& image);

// Shows a picture stretched to the control's size by nearest-neighbour
// sampling, so 32×32 pixel art stays crisp at any scale factor. Shows nothing
// for a null image; transparent pixels let the background through.
class PortraitLabel : public QWidget {
  Q_OBJECT

 public:
  explicit PortraitLabel(QWidget* parent = nullptr);
  PortraitLabel(QWidget* parent, const QString& name, QRect rect);

  void setImage(const QImage& image);
  void setPicture(const tarnel::Picture& picture) { setImage(ToQImage(picture)); }
  const QImage& image() const { return image_; }
  bool isEmpty() const { return image_.isNull(); }
  // Whether a click does anything here (something listens to clicked).
  bool clickable() const {
    return isSignalConnected(QMetaMethod::fromSignal(&PortraitLabel::clicked));
  }

 signals:
  // A left click: pressed and released on the control.
  void clicked();

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QImage image_;
  ClickTracker click_;
};

}  // namespace tarnel::ui
