#include "ui/MapSurface.h"

#include <vector>

namespace tarnel::ui {

MapSurface::MapSurface(const QImage& mapPicture)
    : image_(mapPicture.convertToFormat(QImage::Format_RGB32)) {}

QRgb MapSurface::pixel(QPoint at) const {
  if (!image_.valid(at)) return 0;
  return image_.pixel(at) | 0xFF000000u;
}

QRect MapSurface::FloodFill(QPoint seed, QRgb color) {
  if (!image_.valid(seed)) return {};
  color |= 0xFF000000u;
  const QRgb surface = pixel(seed);
  // Filling a colour with itself would never end its own area; it changes nothing anyway.
  if (surface == color) return {};

  const int width = image_.width();
  const int height = image_.height();
  auto row = [this](int y) { return reinterpret_cast<QRgb*>(image_.scanLine(y)); };
  auto matches = [&](int x, int y) { return (row(y)[x] | 0xFF000000u) == surface; };

  // Scan-line fill: each popped seed grows into its whole horizontal run,
  // and the rows above and below get one seed per run of matching pixels.
  QRect changed;
  std::vector<QPoint> seeds{seed};
  while (!seeds.empty()) {
    const QPoint p = seeds.back();
    seeds.pop_back();
    if (!matches(p.x(), p.y())) continue;
    int left = p.x();
    while (left > 0 && matches(left - 1, p.y())) --left;
    int right = p.x();
    while (right + 1 < width && matches(right + 1, p.y())) ++right;
    QRgb* line = row(p.y());
    for (int x = left; x <= right; ++x) line[x] = color;
    changed |= QRect(QPoint(left, p.y()), QPoint(right, p.y()));
    for (int y : {p.y() - 1, p.y() + 1}) {
      if (y < 0 || y >= height) continue;
      bool inRun = false;
      for (int x = left; x <= right; ++x) {
        const bool m = matches(x, y);
        if (m && !inRun) seeds.emplace_back(x, y);
        inRun = m;
      }
    }
  }
  return changed;
}

}  // namespace tarnel::ui
