#include "ui/Pixels.h"

#include <QMouseEvent>
#include <QPainter>

#include <cstring>

namespace tarnel::ui {

QImage ToQImage(const tarnel::Picture& picture) {
  if (picture.isBlank()) return {};
  QImage image(picture.width, picture.height, QImage::Format_ARGB32);
  // Format_ARGB32 stores each pixel as the same 0xAARRGGBB word.
  for (int y = 0; y < picture.height; ++y) {
    std::memcpy(image.scanLine(y), picture.pixels().data() + std::size_t(y) * picture.width,
                std::size_t(picture.width) * sizeof(std::uint32_t));
  }
  return image;
}

tarnel::Picture FromQImage(const QImage& image) {
  if (image.isNull()) return {};
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  tarnel::Picture picture(argb.width(), argb.height(), 0);
  for (int y = 0; y < argb.height(); ++y) {
    std::memcpy(picture.data() + std::size_t(y) * picture.width, argb.constScanLine(y),
                std::size_t(picture.width) * sizeof(std::uint32_t));
  }
  return picture;
}

PortraitLabel::PortraitLabel(QWidget* parent) : QWidget(parent) {}

PortraitLabel::PortraitLabel(QWidget* parent, const QString& name, QRect rect) : QWidget(parent) {
  setObjectName(name);
  setGeometry(rect);
}

void PortraitLabel::setImage(const QImage& image) {
  image_ = image;
  update();
}

void PortraitLabel::paintEvent(QPaintEvent*) {
  if (image_.isNull()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  if (devicePixelRatio() == 1 || image_.size() == size()) {
    painter.drawImage(rect(), image_);
    return;
  }
  // Under a zoom, a picture stretched by an uneven ratio (32×32 to 48×64)
  // would pick other source pixels than at 1×. It is stretched at 1× first
  // and that is enlarged, every pixel a whole square: the same face, only larger.
  QImage atOneX(size(), QImage::Format_ARGB32_Premultiplied);
  atOneX.fill(Qt::transparent);
  QPainter(&atOneX).drawImage(atOneX.rect(), image_);
  painter.drawImage(rect(), atOneX);
}

void PortraitLabel::mousePressEvent(QMouseEvent* event) {
  click_.Press(event);
  QWidget::mousePressEvent(event);
}

void PortraitLabel::mouseReleaseEvent(QMouseEvent* event) {
  const bool click = click_.Release(event, rect());
  QWidget::mouseReleaseEvent(event);
  if (click) emit clicked();
}

}  // namespace tarnel::ui
