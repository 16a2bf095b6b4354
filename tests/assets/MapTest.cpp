// The map picture: what painting a province by flood fill relies on.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <ostream>
#include <vector>

#include "AssetFiles.h"

namespace {

using tarnel::assets_test::loadAsset;

// regionFaults compares the picture against these dimensions first and reports only the size when
// they differ, because every index into `owner` assumes exactly this width and height.
constexpr int kWidth = 497;
constexpr int kHeight = 487;
// Each edge of a flooded region may sit up to this many pixels from the table's box: for a box
// whose left edge is 266, a flood reaching left to 260 passes and one reaching 259 is reported.
constexpr int kTolerance = 6;

// These six colours are the only ones IsSmallPaletteWithTheMapColoursOnly accepts, and each must
// appear at least once.
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kOlive = qRgb(128, 128, 64);
const QRgb kSea = qRgb(224, 224, 128);
const QRgb kLightGrey = qRgb(192, 192, 192);
const QRgb kGrey = qRgb(128, 128, 128);

struct Region {
  int province;
  QPoint seed;  // the top-left pixel of the province's icon
  QRect box;  // the bounding box the game's region table gives
};

// Builds the rectangle from two inclusive corners, so box(0, 14, 229, 206) is 230 pixels wide,
// matching how the table gives its right and bottom edges.
QRect box(int x1, int y1, int x2, int y2) { return QRect(QPoint(x1, y1), QPoint(x2, y2)); }

// Provinces are flooded in this order, so when two seeds lie in one white area the later province
// is reported as sharing the earlier one's region.
const std::array<Region, 14> kRegions = {{
    {1, {296, 128}, box(266, 1, 492, 174)},
    {2, {248, 168}, box(219, 90, 295, 205)},
    {3, {168, 168}, box(0, 14, 229, 206)},
    {4, {288, 200}, box(255, 177, 372, 252)},
    {5, {352, 224}, box(298, 107, 447, 278)},
    {6, {424, 280}, box(353, 269, 460, 407)},
    {7, {400, 240}, box(363, 200, 444, 298)},
    {8, {232, 232}, box(189, 214, 272, 267)},
    {9, {296, 280}, box(245, 249, 350, 418)},
    {10, {224, 296}, box(188, 261, 295, 422)},
    {11, {104, 280}, box(5, 262, 156, 470)},
    {12, {152, 216}, box(78, 200, 192, 271)},
    {13, {168, 288}, box(140, 259, 230, 406)},
    {14, {352, 304}, box(302, 286, 390, 407)},
}};

// Forces the alpha byte to opaque so a pixel compares equal to the qRgb constants whatever alpha
// the image stores.
QRgb rgb(const QImage& image, int x, int y) { return image.pixel(x, y) | 0xFF000000u; }

// Floods the 4-connected white area around each seed, as the game's fill does,
// and lists every way the picture breaks the rules that fill relies on.
QStringList regionFaults(const QImage& map) {
  QStringList faults;
  if (map.width() != kWidth || map.height() != kHeight) {
    faults << QStringLiteral("size %1x%2").arg(map.width()).arg(map.height());
    return faults;
  }
  // Province numbers start at 1, so 0 marks a pixel no flood has claimed yet.
  std::vector<int> owner(kWidth * kHeight, 0);
  for (const Region& region : kRegions) {
    const QPoint seed = region.seed;
    if (rgb(map, seed.x(), seed.y()) != kWhite) {
      faults << QStringLiteral("province %1: seed is not white").arg(region.province);
      continue;
    }
    // The seed was already claimed by an earlier province's flood, so both icons sit in one
    // connected white area.
    if (owner[seed.y() * kWidth + seed.x()] != 0) {
      faults << QStringLiteral("province %1 shares its region with province %2")
                    .arg(region.province)
                    .arg(owner[seed.y() * kWidth + seed.x()]);
      continue;
    }
    QRect extent(seed, seed);
    // An explicit stack keeps a large region's depth off the call stack; each pixel is marked when
    // pushed, so none is pushed twice.
    std::vector<QPoint> stack{seed};
    owner[seed.y() * kWidth + seed.x()] = region.province;
    while (!stack.empty()) {
      const QPoint p = stack.back();
      stack.pop_back();
      extent = extent.united(QRect(p, p));
      const QPoint steps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
      for (const QPoint& step : steps) {
        const QPoint q = p + step;
        if (q.x() < 0 || q.y() < 0 || q.x() >= kWidth || q.y() >= kHeight) continue;
        int& mark = owner[q.y() * kWidth + q.x()];
        // Claimed pixels stop the flood from revisiting, and any non-white pixel (border, sea,
        // mountain) bounds the region.
        if (mark != 0 || rgb(map, q.x(), q.y()) != kWhite) continue;
        mark = region.province;
        stack.push_back(q);
      }
    }
    const QRect& want = region.box;
    if (std::abs(extent.left() - want.left()) > kTolerance ||
        std::abs(extent.top() - want.top()) > kTolerance ||
        std::abs(extent.right() - want.right()) > kTolerance ||
        std::abs(extent.bottom() - want.bottom()) > kTolerance) {
      faults << QStringLiteral("province %1: region spans (%2,%3)-(%4,%5)")
                    .arg(region.province)
                    .arg(extent.left())
                    .arg(extent.top())
                    .arg(extent.right())
                    .arg(extent.bottom());
    }
    // The 32 by 32 icon square starting at the seed must lie wholly inside the flooded extent.
    if (!extent.contains(QRect(seed, QSize(32, 32)))) {
      faults << QStringLiteral("province %1: icon square leaves the region's box")
                    .arg(region.province);
    }
  }
  // The second pass checks every white pixel: it must belong to some province and border only
  // black or its own province's white.
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      if (rgb(map, x, y) != kWhite) continue;
      const int mine = owner[y * kWidth + x];
      if (mine == 0) {
        // Returns at the first unowned pixel so one stray area does not flood the list with
        // faults.
        faults << QStringLiteral("white pixel (%1,%2) belongs to no province").arg(x).arg(y);
        return faults;
      }
      // Also the diagonal neighbours: two provinces must never meet, not even at a corner.
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          const int nx = x + dx, ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= kWidth || ny >= kHeight || (dx == 0 && dy == 0)) continue;
          const QRgb c = rgb(map, nx, ny);
          if (c == kBlack) continue;
          // Anything else touching white, including sea, olive, grey or another province's white,
          // even diagonally, fails at once.
          if (c == kWhite && owner[ny * kWidth + nx] == mine) continue;
          faults << QStringLiteral("white pixel (%1,%2) touches (%3,%4)")
                        .arg(x)
                        .arg(y)
                        .arg(nx)
                        .arg(ny);
          return faults;
        }
      }
    }
  }
  return faults;
}

class MapPicture : public ::testing::Test {
 protected:
  void SetUp() override {
    map = loadAsset(QStringLiteral("pictures/map.png"));
    // ASSERT in SetUp ends the test before any pixel is read from a null image.
    ASSERT_FALSE(map.isNull()) << "assets/pictures/map.png is missing or unreadable";
  }
  QImage map;
};

TEST_F(MapPicture, IsSmallPaletteWithTheMapColoursOnly) {
  EXPECT_EQ(map.size(), QSize(kWidth, kHeight));
  // The picture is loaded again unconverted, because loadAsset's ARGB32 conversion hides the
  // file's own palette format.
  QImage raw(tarnel::assets_test::assetPath(QStringLiteral("pictures/map.png")));
  EXPECT_EQ(raw.format(), QImage::Format_Indexed8) << "the map is kept as a palette picture";
  EXPECT_LE(raw.colorCount(), 256);

  const QRgb allowed[] = {kWhite, kBlack, kOlive, kSea, kLightGrey, kGrey};
  std::array<int, 6> seen{};
  for (int y = 0; y < map.height(); ++y) {
    for (int x = 0; x < map.width(); ++x) {
      const QRgb c = rgb(map, x, y);
      const auto it = std::find(std::begin(allowed), std::end(allowed), c);
      ASSERT_NE(it, std::end(allowed))
          << "stray colour " << QColor(c).name().toStdString() << " at " << x << "," << y;
      // The pointer difference gives the matched colour's index in `allowed`, which counts its
      // pixels in `seen`.
      ++seen[it - std::begin(allowed)];
    }
  }
  for (int k = 0; k < 6; ++k)
    EXPECT_GT(seen[k], 0) << "colour " << QColor(allowed[k]).name().toStdString();
}

TEST_F(MapPicture, EveryProvinceIsOneFloodFillRegionAroundItsIcon) {
  const QStringList faults = regionFaults(map);
  EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

// Checks 33 by 33 pixels (seed through seed + 32), one wider than the icon square regionFaults
// checks, to cover the turn marker.
TEST_F(MapPicture, GroundUnderEachIconAndTurnMarkerIsOpenProvince) {
  // The icon's transparent pixels and the 33x33 turn marker must show the
  // province's own colour, not a border or a mountain.
  for (const Region& region : kRegions)
    for (int y = region.seed.y(); y <= region.seed.y() + 32; ++y)
      for (int x = region.seed.x(); x <= region.seed.x() + 32; ++x)
        ASSERT_EQ(rgb(map, x, y), kWhite)
            << "province " << region.province << " at " << x << "," << y;
}

TEST_F(MapPicture, MountainsAreInkedAllRound) {
  int mountainPixels = 0;
  for (int y = 0; y < map.height(); ++y) {
    for (int x = 0; x < map.width(); ++x) {
      const QRgb c = rgb(map, x, y);
      if (c != kGrey && c != kLightGrey) continue;
      ++mountainPixels;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          // Clamping at the picture's edges makes an out-of-range neighbour the pixel itself or
          // its edge neighbour, so edge mountains are checked without reading outside the image.
          const QRgb n =
              rgb(map, std::clamp(x + dx, 0, kWidth - 1), std::clamp(y + dy, 0, kHeight - 1));
          EXPECT_TRUE(n == kBlack || n == kGrey || n == kLightGrey)
              << "mountain pixel " << x << "," << y << " is not outlined";
        }
    }
  }
  EXPECT_GT(mountainPixels, 200) << "a few mountain symbols";
}

TEST_F(MapPicture, SeaLiesAlongTheEastCoast) {
  // The east edge is sea for most of its height; the west edge has none.
  int eastSea = 0;
  for (int y = 0; y < kHeight; ++y) {
    if (rgb(map, kWidth - 1, y) == kSea) ++eastSea;
    EXPECT_NE(rgb(map, 0, y), kSea) << "sea on the west edge at row " << y;
  }
  // With 487 rows, 487 * 3 / 4 is 365 in integer arithmetic, so at least 366 rows of the east
  // column must be sea.
  EXPECT_GT(eastSea, kHeight * 3 / 4);
}

// A redrawn map that breaks the fill must not pass: each case damages the real
// picture in one way the game could not survive.
struct Damage {
  const char* name;
  void (*apply)(QImage&);
};

// Lets googletest print a case by its name instead of raw bytes.
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

// Only black pixels in the 40 by 10 window are whitened, so the opening lands on whatever border
// crosses those rows and joins white areas on either side.
void openBorderBetweenLuoyangAndWei(QImage& map) {
  // Whiten a run of the border between the two seeds' rows, wherever it lies.
  for (int x = 260; x < 300; ++x)
    for (int y = 150; y < 160; ++y)
      if (rgb(map, x, y) == kBlack) map.setPixel(x, y, kWhite);
}

// A lone white pixel inside the sea is reached by no seed's flood, so the second pass reports it
// as belonging to no province.
void whiteDotInTheSea(QImage& map) { map.setPixel(kWidth - 3, 300, kWhite); }

// Blackens column 120 above row 210 wherever it is white, leaving the part cut off from the seed
// unowned or shrinking the extent beyond tolerance.
void wallAcrossChangan(QImage& map) {
  // A black wall cuts the west of 長安 off from its icon.
  for (int y = 0; y < kHeight; ++y)
    if (rgb(map, 120, y) == kWhite && y < 210) map.setPixel(120, y, kBlack);
}

// Blackens the white in the bottom-left corner, so the flood of the region whose box reaches row
// 470 stops well short of its table box.
void shrinkChengdu(QImage& map) {
  for (int y = 400; y < kHeight; ++y)
    for (int x = 0; x < 160; ++x)
      if (rgb(map, x, y) == kWhite) map.setPixel(x, y, kBlack);
}

class DamagedMap : public MapPicture, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedMap, IsRejected) {
  // Damage is applied to a copy, leaving the fixture's loaded map as read from the file.
  QImage damaged = map.copy();
  GetParam().apply(damaged);
  EXPECT_FALSE(regionFaults(damaged).isEmpty());
}

// Each case is named after its Damage, so a passing damaged map is reported by that name.
INSTANTIATE_TEST_SUITE_P(Cases, DamagedMap,
                         ::testing::Values(Damage{"OpenBorder", openBorderBetweenLuoyangAndWei},
                                           Damage{"WhiteInSea", whiteDotInTheSea},
                                           Damage{"SplitProvince", wallAcrossChangan},
                                           Damage{"ShrunkProvince", shrinkChengdu}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
