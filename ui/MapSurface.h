#pragma once
// The map as the main window keeps it: a copy of the map picture that every
// province painting changes for the rest of the run.

#include <QImage>
#include <QPoint>
#include <QRect>

namespace tarnel::ui {

class MapSurface {
 public:
  MapSurface() = default;
  // Takes a copy of the picture in 32-bit colour, whatever its own format.
  explicit MapSurface(const QImage& mapPicture);

  const QImage& image() const { return image_; }
  bool isNull() const { return image_.isNull(); }
  QRgb pixel(QPoint at) const;

  // Fills the area around `seed` that has exactly the colour the seed has
  // right now, through horizontal and vertical neighbours, with `color`.
  // Returns the rectangle that changed (empty when nothing did: the seed
  // lies outside the map or already has the fill colour).
  QRect FloodFill(QPoint seed, QRgb color);

 private:
  QImage image_;
};

}  // namespace tarnel::ui
