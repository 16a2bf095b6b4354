#include "ui/Assets.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>

#include "platform/DataPaths.h"
#include "platform/FileChecks.h"
#include "ui/Edition.h"
#include "ui/Pixels.h"

namespace tarnel::ui {

namespace {

// Ours are a few kilobytes; the map, the largest, is far below this.
constexpr qint64 kMostPictureBytes = 16 << 20;

// A picture whose size the game relies on must have it exactly; the others
// are stretched into their controls and only have to be readable.
std::optional<AssetError> Read(const QDir& folder, const QString& name, QImage& out,
                               std::optional<QSize> size = std::nullopt,
                               QImage::Format format = QImage::Format_ARGB32) {
  const QString path = folder.filePath(name);
  // Only a regular file is read: a FIFO or a device in a picture's place
  // would block the start or never end.
  FileBytes file = ReadRegularFile(path, kMostPictureBytes);
  if (!file.error.empty()) return AssetError{path, QString::fromStdString(file.error)};
  QBuffer bytes(&file.bytes);
  // Every picture of ours is a PNG. Read as one, without guessing, Qt loads
  // none of its image plugins (nor the JPEG library) just to ask them.
  QImageReader reader(&bytes, "png");
  reader.setAutoDetectImageFormat(false);
  QImage image = reader.read();
  if (image.isNull())
    return AssetError{path, QCoreApplication::translate("Assets", "画像を読み込めません（%1）")
                                .arg(reader.errorString())};
  if (size && image.size() != *size)
    return AssetError{
        path, QCoreApplication::translate("Assets", "画像の大きさが %1×%2 ではありません（%3×%4）")
                  .arg(size->width())
                  .arg(size->height())
                  .arg(image.width())
                  .arg(image.height())};
  out = image.convertToFormat(format);
  return std::nullopt;
}

std::optional<AssetError> ReadPicture(const QDir& folder, const QString& name, Picture& out,
                                      QSize size) {
  QImage image;
  if (auto error = Read(folder, name, image, size)) return error;
  out = FromQImage(image);
  return std::nullopt;
}

}  // namespace

QDir PicturesFolder() {
  // A missing folder is reported by the first picture read from it, by name.
  return QDir(DataFile(QStringLiteral("pictures")));
}

bool HasRosterPortrait(PersonId slot) {
  return slot > 0 && slot < kPersonSlots && slot != 4 && slot != 19;
}

std::optional<AssetError> LoadAssets(const QDir& folder, LoadedAssets& assets) {
  if (auto e = LoadSplashAssets(folder, assets)) return e;
  return LoadOtherAssets(folder, assets);
}

std::optional<AssetError> LoadSplashAssets(const QDir& folder, LoadedAssets& assets) {
  if (auto e = Read(folder, "game_icon.png", assets.gameIcon, QSize(32, 32))) return e;
  return Read(folder, "title.png", assets.title);
}

std::optional<AssetError> LoadOtherAssets(const QDir& folder, LoadedAssets& assets) {
  const QSize icon(32, 32), half(32, 16);
  // The map has no transparent pixel: read straight into the format the
  // main window paints and fills it in, it is held once, not twice.
  if (auto e = Read(folder, "map.png", assets.map, QSize(497, 487), QImage::Format_RGB32)) return e;
  if (auto e = Read(folder, "province_icon.png", assets.provinceIcon, icon)) return e;
  // The help link carries a word: the edition's own picture.
  if (auto e = Read(folder, EditionFileName(QStringLiteral("link_help.png")), assets.linkHelp))
    return e;
  if (auto e = Read(folder, "link_home.png", assets.linkHome)) return e;
  for (PersonId slot = 0; slot < kPersonSlots; ++slot) {
    if (!HasRosterPortrait(slot)) continue;
    const QString name = QStringLiteral("portraits/%1.png").arg(slot, 2, 10, QChar('0'));
    if (auto e = ReadPicture(folder, name, assets.game.rosterPortraits[std::size_t(slot)], icon))
      return e;
  }
  for (std::size_t i = 0; i < assets.game.faceBases.size(); ++i)
    if (auto e = ReadPicture(folder, QStringLiteral("faces/base%1.png").arg(i),
                             assets.game.faceBases[i], icon))
      return e;
  for (std::size_t i = 0; i < assets.game.upperParts.size(); ++i)
    if (auto e = ReadPicture(folder, QStringLiteral("faces/upper%1.png").arg(i),
                             assets.game.upperParts[i], half))
      return e;
  for (std::size_t i = 0; i < assets.game.lowerParts.size(); ++i)
    if (auto e = ReadPicture(folder, QStringLiteral("faces/lower%1.png").arg(i),
                             assets.game.lowerParts[i], half))
      return e;
  return std::nullopt;
}

}  // namespace tarnel::ui
