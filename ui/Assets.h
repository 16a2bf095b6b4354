#pragma once
// The pictures that come with the game, read from the "pictures" folder next
// to the program: the map, the icons, the title, the link pictures, the
// roster portraits and the face kit.

#include <QDir>
#include <QImage>
#include <QString>

#include <optional>

#include "game/Game.h"

namespace tarnel::ui {

struct LoadedAssets {
  GameAssets game;  // portraits and face parts, as the rules keep them
  QImage map;  // 497×487, 32-bit colour without alpha
  QImage provinceIcon;  // 32×32, transparent pixels
  QImage gameIcon;  // 32×32, transparent pixels
  QImage title;
  QImage linkHelp;  // 72×32
  QImage linkHome;  // 96×32
};

struct AssetError {
  QString file;  // the full path of the file that failed
  QString reason;  // in the player's language
};

// The folder the game reads its pictures from: <program folder>/pictures.
QDir PicturesFolder();

// Reads every picture; the first missing or broken one stops the loading
// and is named in the error.
std::optional<AssetError> LoadAssets(const QDir& folder, LoadedAssets& assets);
// The same in two steps: the splash's own pictures (the game's icon and the
// title), so the splash can show before anything else is read, then all the
// others.
std::optional<AssetError> LoadSplashAssets(const QDir& folder, LoadedAssets& assets);
std::optional<AssetError> LoadOtherAssets(const QDir& folder, LoadedAssets& assets);

// Whether a roster slot comes with a portrait (all occupied opening slots).
bool HasRosterPortrait(PersonId slot);

}  // namespace tarnel::ui
