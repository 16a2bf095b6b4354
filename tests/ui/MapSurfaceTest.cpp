// The flood fill of the map surface on a small picture with the map's
// colours: white provinces, black borders, a grey mountain inside one.

#include <gtest/gtest.h>

#include <QImage>

#include "ui/MapSurface.h"

namespace tarnel::ui {
namespace {

constexpr QRgb kWhite = 0xFFFFFFFF, kBlack = 0xFF000000, kGrey = 0xFF808080;
constexpr QRgb kBlue = 0xFF0000FF, kRed = 0xFFFF0000;

// 12×8: a left province (x 0..5) and a right one (x 7..11) split by a black
// column at x 6; the left one holds a grey mountain at (2..3, 3..4) outlined
// by nothing but its own colour, and a black pixel that touches it.
QImage TwoProvinces() {
  QImage image(12, 8, QImage::Format_RGB32);
  image.fill(kWhite);
  for (int y = 0; y < 8; ++y) image.setPixel(6, y, kBlack);
  for (int y = 3; y <= 4; ++y)
    for (int x = 2; x <= 3; ++x) image.setPixel(x, y, kGrey);
  image.setPixel(1, 3, kBlack);
  return image;
}

int Count(const QImage& image, QRgb color) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += (image.pixel(x, y) | 0xFF000000u) == color;
  return n;
}

TEST(MapSurface, FillsTheSeedsRegionOnlyAndKeepsBordersAndMountains) {
  MapSurface map(TwoProvinces());
  const QRect changed = map.FloodFill({0, 0}, kBlue);
  EXPECT_EQ(changed, QRect(0, 0, 6, 8));
  EXPECT_EQ(Count(map.image(), kBlue), 6 * 8 - 4 - 1);
  EXPECT_EQ(Count(map.image(), kGrey), 4);
  EXPECT_EQ(Count(map.image(), kBlack), 8 + 1);
  EXPECT_EQ(Count(map.image(), kWhite), 5 * 8);  // the right province is untouched
}

TEST(MapSurface, RepaintsAPaintedRegionWholeInAnotherColour) {
  MapSurface map(TwoProvinces());
  map.FloodFill({0, 0}, kBlue);
  map.FloodFill({5, 7}, kRed);  // any pixel of the region, now blue
  EXPECT_EQ(Count(map.image(), kBlue), 0);
  EXPECT_EQ(Count(map.image(), kRed), 6 * 8 - 4 - 1);
  EXPECT_EQ(Count(map.image(), kGrey), 4);
}

TEST(MapSurface, NeighboursOfTheSameOwnerStaySeparate) {
  MapSurface map(TwoProvinces());
  map.FloodFill({0, 0}, kBlue);
  map.FloodFill({11, 0}, kBlue);
  // Both blue now; repainting the left one must not leak through the border.
  map.FloodFill({0, 0}, kRed);
  EXPECT_EQ(Count(map.image(), kRed), 6 * 8 - 4 - 1);
  EXPECT_EQ(Count(map.image(), kBlue), 5 * 8);
}

TEST(MapSurface, DiagonalNeighboursAreNotConnected) {
  QImage image(3, 3, QImage::Format_RGB32);
  image.fill(kBlack);
  image.setPixel(0, 0, kWhite);
  image.setPixel(1, 1, kWhite);
  MapSurface map(image);
  map.FloodFill({0, 0}, kBlue);
  EXPECT_EQ(map.pixel({0, 0}), kBlue);
  EXPECT_EQ(map.pixel({1, 1}), kWhite);
}

TEST(MapSurface, SameColourOrASeedOffTheMapChangesNothing) {
  MapSurface map(TwoProvinces());
  const QImage before = map.image();
  EXPECT_TRUE(map.FloodFill({0, 0}, kWhite).isEmpty());
  EXPECT_TRUE(map.FloodFill({12, 0}, kBlue).isEmpty());
  EXPECT_TRUE(map.FloodFill({-1, 3}, kBlue).isEmpty());
  EXPECT_EQ(map.image(), before);
}

TEST(MapSurface, AnIndexedPictureIsFilledInFullColour) {
  QImage indexed = TwoProvinces().convertToFormat(QImage::Format_Indexed8);
  MapSurface map(indexed);
  map.FloodFill({8, 2}, 0xFF123456);  // not in the picture's palette
  EXPECT_EQ(map.pixel({11, 7}), 0xFF123456u);
}

}  // namespace
}  // namespace tarnel::ui
