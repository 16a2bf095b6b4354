/*
 * Builds the assets a test game starts with: each roster slot from 1 up, except 4 and 19, gets a
 * 32×32 portrait, and every face part gets a blank picture.
 */
#include "support/GameFixture.h"

namespace tarnel::testing {

GameAssets TestAssets() {
  GameAssets assets;
  for (PersonId slot = 1; slot < kPersonSlots; ++slot) {
    if (slot == 4 || slot == 19) continue;
    // The top byte is set and the slot number fills the low bits, so portrait 7 is 0xFF000007 and
    // a test can tell whose face was shown.
    assets.rosterPortraits[static_cast<std::size_t>(slot)] =
        Picture(32, 32, 0xFF000000u | static_cast<std::uint32_t>(slot));
  }
  for (auto& base : assets.faceBases) base = Picture(32, 32);
  for (auto& part : assets.upperParts) part = Picture(32, 16);
  for (auto& part : assets.lowerParts) part = Picture(32, 16);
  return assets;
}

}  // namespace tarnel::testing
