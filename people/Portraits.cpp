/*
 * Builds newcomers' 32×32 faces. A base picture is copied, then every non-white pixel of an upper
 * part (rows 0..15) and of a lower part (rows 16..31) is stamped grey. Out-of-range indices and
 * undersized pictures read as white. DrawFaceRecipe draws the three indices, and MakePortrait
 * rebuilds a picture from a roster, composed or blank recipe.
 */
#include "people/Portraits.h"

#include "world/WorldRules.h"

namespace tarnel {

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
const std::uint32_t kPartInk = Opaque(Rgb(128, 128, 128));

// A pixel of a kit picture; whatever lies outside it (a blank or smaller
// picture) reads as white, so a missing kit gives plain white faces.
std::uint32_t PixelOrWhite(const Picture& picture, int x, int y) {
  // Only the upper bounds are tested, as every caller's loops start at 0.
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

int DrawIndex(GameContext& game, std::size_t count) {
  return IntOf(game.Draw() * static_cast<double>(count));
}

template <std::size_t N>
const Picture& PictureAt(const std::array<Picture, N>& pictures, int index) {
  static const Picture kNone;
  // An index outside the array yields an empty picture, which then reads as all white.
  if (index < 0 || static_cast<std::size_t>(index) >= N) return kNone;
  return pictures[static_cast<std::size_t>(index)];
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

FaceRecipe DrawFaceRecipe(GameContext& game) {
  const GameAssets& kit = game.assets();
  // Drawn as base, upper, then lower; reordering these would change every later draw of the game.
  const int base = DrawIndex(game, kit.faceBases.size());
  const int upper = DrawIndex(game, kit.upperParts.size());
  const int lower = DrawIndex(game, kit.lowerParts.size());
  return FaceRecipe::Composed(base, upper, lower);
}

Picture ComposePortrait(GameContext& game) {
  return MakePortrait(DrawFaceRecipe(game), game.assets());
}

Picture MakePortrait(const FaceRecipe& recipe, const GameAssets& assets) {
  switch (recipe.kind) {
    case FaceRecipe::Kind::Roster: return PictureAt(assets.rosterPortraits, recipe.rosterSlot);
    case FaceRecipe::Kind::Composed:
      return ComposeFace(PictureAt(assets.faceBases, recipe.base),
                         PictureAt(assets.upperParts, recipe.upper),
                         PictureAt(assets.lowerParts, recipe.lower));
    // A blank recipe falls through to an empty picture.
    case FaceRecipe::Kind::Blank: break;
  }
  return Picture();
}

}  // namespace tarnel
