#include "people/Portraits.h"

#include "world/WorldRules.h"

namespace tarnel {

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
const std::uint32_t kPartInk = Opaque(Rgb(128, 128, 128));

// A pixel of a kit picture; whatever lies outside it (a blank or smaller
// picture) reads as white, so a missing kit gives plain white faces.
std::uint32_t PixelOrWhite(const Picture& picture, int x, int y) {
  if (x >= picture.width || y >= picture.height) return kWhite;
  return picture.at(x, y);
}

bool IsInk(const Picture& part, int x, int y) {
  return Rgb(PixelOrWhite(part, x, y)) != Rgb(255, 255, 255);
}

void PaintPart(Picture& face, const Picture& part, int top) {
  for (int x = 0; x < kFaceSize; ++x)
    for (int y = 0; y < kPartHeight; ++y)
      if (IsInk(part, x, y)) face.set(x, y + top, kPartInk);
}

template <std::size_t N>
const Picture& DrawFrom(Game& game, const std::array<Picture, N>& pictures) {
  return pictures[static_cast<std::size_t>(IntOf(game.Draw() * static_cast<double>(N)))];
}

}  // namespace

Picture ComposeFace(const Picture& base, const Picture& upper, const Picture& lower) {
  Picture face(kFaceSize, kFaceSize);
  for (int y = 0; y < kFaceSize; ++y)
    for (int x = 0; x < kFaceSize; ++x) face.set(x, y, PixelOrWhite(base, x, y));
  PaintPart(face, upper, 0);
  PaintPart(face, lower, kPartHeight);
  return face;
}

Picture ComposePortrait(Game& game) {
  const GameAssets& kit = game.assets();
  const Picture& base = DrawFrom(game, kit.faceBases);
  const Picture& upper = DrawFrom(game, kit.upperParts);
  const Picture& lower = DrawFrom(game, kit.lowerParts);
  return ComposeFace(base, upper, lower);
}

}  // namespace tarnel
