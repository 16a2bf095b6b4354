#pragma once

#include <QImage>
#include <QString>

namespace tarnel::assets_test {

inline QString assetPath(const QString& relative) {
  return QStringLiteral(TARNEL_SOURCE_DIR "/assets/") + relative;
}

// Loads a picture shipped with the game, converted to ARGB so every check
// reads pixels the same way whatever the file's own format.
inline QImage loadAsset(const QString& relative) {
  QImage image(assetPath(relative));
  if (image.isNull()) return image;
  return image.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace tarnel::assets_test
