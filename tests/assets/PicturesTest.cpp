// Icons, portraits, the face kit, the title and the link pictures.
#include <gtest/gtest.h>

#include <QColor>
#include <QFileInfo>
#include <QImage>
#include <QSet>

#include <ostream>
#include <tuple>
#include <vector>

#include "AssetFiles.h"

namespace {

using tarnel::assets_test::assetPath;
using tarnel::assets_test::loadAsset;

// Opaque white is the paper of every face part and one of the four greys a base may use; kPartGrey
// is the grey that compose paints part ink with, and a base pixel of this grey hides part ink in
// PartsShowOnEveryBase.
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kPartGrey = qRgb(128, 128, 128);

// Distinct colours, with every fully transparent pixel counted as one.
QSet<QRgb> colours(const QImage& image) {
  QSet<QRgb> set;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb c = image.pixel(x, y);
      // Every pixel with alpha 0 is stored as 0, so transparent pixels that differ only in their
      // hidden RGB count as one colour. For example, 15 opaque colours on a transparent ground
      // count as 16, not more.
      set.insert(qAlpha(c) == 0 ? 0u : c);
    }
  return set;
}

bool isOpaque(const QImage& image) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) != 255) return false;
  return true;
}

bool isGrey(QRgb c) { return qRed(c) == qGreen(c) && qGreen(c) == qBlue(c); }

// The predicate is a plain function pointer, so the colour tests below and transparent can all be
// passed as they stand.
int countPixels(const QImage& image, bool (*match)(QRgb)) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (match(image.pixel(x, y))) ++n;
  return n;
}

// A failed load only records a non-fatal failure and still returns the null image; its 0×0 size
// then trips the callers' size assertions.
QImage mustLoad(const QString& relative) {
  QImage image = loadAsset(relative);
  EXPECT_FALSE(image.isNull()) << "cannot read assets/" << relative.toStdString();
  return image;
}

// --- icons -----------------------------------------------------------------

struct IconCase {
  const char* file;
  bool (*mustShow)(QRgb);  // a colour the description promises
  const char* what;
};

// Each colour test requires alpha 255, so a transparent pixel never counts as the promised colour,
// whatever its RGB.
bool darkRed(QRgb c) {
  return qAlpha(c) == 255 && qRed(c) >= 96 && qGreen(c) < 48 && qBlue(c) < 48;
}
bool yellow(QRgb c) {
  return qAlpha(c) == 255 && qRed(c) > 200 && qGreen(c) > 180 && qBlue(c) < 64;
}
// The whole ARGB value is compared, so only fully opaque pure white matches.
bool opaqueWhite(QRgb c) { return c == 0xFFFFFFFFu; }
bool blueOrb(QRgb c) {
  return qAlpha(c) == 255 && qBlue(c) > 192 && qRed(c) < 64 && qGreen(c) < 128;
}
bool greenOrb(QRgb c) {
  return qAlpha(c) == 255 && qGreen(c) > 150 && qRed(c) < 64 && qBlue(c) < 96;
}
bool redOrb(QRgb c) { return qAlpha(c) == 255 && qRed(c) > 220 && qGreen(c) < 64 && qBlue(c) < 64; }
bool transparent(QRgb c) { return qAlpha(c) == 0; }

void PrintTo(const IconCase& c, std::ostream* out) { *out << c.file << ": " << c.what; }

class Icon : public ::testing::TestWithParam<IconCase> {};

TEST_P(Icon, Is32SquareSixteenColoursWithTransparencyAndItsColours) {
  // The file is read directly so that the format and palette checks see the picture as stored; the
  // size and pixel checks use the image from mustLoad.
  const QImage raw(assetPath(GetParam().file));
  EXPECT_EQ(raw.format(), QImage::Format_Indexed8) << "kept as a 16-colour palette picture";
  EXPECT_LE(raw.colorCount(), 16);
  const QImage icon = mustLoad(GetParam().file);
  ASSERT_EQ(icon.size(), QSize(32, 32));
  EXPECT_LE(colours(icon).size(), 16);
  // More than 100 of the 1024 pixels must be transparent.
  EXPECT_GT(countPixels(icon, transparent), 100) << "the icon stands on a transparent ground";
  // Alpha must be exactly 0 or 255; the ASSERT stops at the first pixel that is neither.
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const int a = qAlpha(icon.pixel(x, y));
      ASSERT_TRUE(a == 0 || a == 255) << "half-transparent pixel at " << x << "," << y;
    }
  EXPECT_GT(countPixels(icon, GetParam().mustShow), 0) << GetParam().what;
}

// Each case pairs a file with one promised colour, so a file is listed once for each colour its
// description names.
INSTANTIATE_TEST_SUITE_P(
    Assets, Icon,
    ::testing::Values(IconCase{"pictures/province_icon.png", darkRed, "dark red tower"},
                      IconCase{"pictures/province_icon.png", opaqueWhite, "white gateways"},
                      IconCase{"pictures/province_icon.png", yellow, "yellow roof ornaments"},
                      IconCase{"pictures/game_icon.png", darkRed, "dark red dragon"},
                      IconCase{"pictures/game_icon.png", blueOrb, "blue orb"},
                      IconCase{"pictures/game_icon.png", greenOrb, "green orb"},
                      IconCase{"pictures/game_icon.png", redOrb, "red orb"}),
    [](const auto& info) {
      // Test names come from what, with spaces turned into underscores ("dark red tower" becomes
      // dark_red_tower), so each what must be unique.
      std::string name = std::string(info.param.what);
      for (char& c : name)
        if (c == ' ') c = '_';
      return name;
    });

// The bottom-left corner must be transparent, and more than a tenth of the pixels must be dark
// red; for size 48 that is more than 48*48/10 = 230 pixels.
TEST(DesktopIcons, ComeInTheUsualSizesWithTransparency) {
  for (int size : {48, 64, 128, 256}) {
    const QImage icon = mustLoad(QStringLiteral("icons/tarnel-%1.png").arg(size));
    EXPECT_EQ(icon.size(), QSize(size, size));
    EXPECT_EQ(qAlpha(icon.pixel(0, size - 1)), 0) << size;
    EXPECT_GT(countPixels(icon, darkRed), size * size / 10) << size;
  }
}

// --- portraits ---------------------------------------------------------------

const std::vector<int> kOccupiedSlots = [] {
  // Slots 1 to 39 without 4 and 19 leave 37 slots, the count the next test checks.
  std::vector<int> occupied;
  for (int s = 1; s <= 39; ++s)
    if (s != 4 && s != 19) occupied.push_back(s);
  return occupied;
}();

QString portraitFile(int slot) {
  // The slot is zero-padded to two digits, so slot 7 reads pictures/portraits/07.png.
  return QStringLiteral("pictures/portraits/%1.png").arg(slot, 2, 10, QChar('0'));
}

TEST(Portraits, OneForEachOccupiedSlotAndNoneForTheEmptyOnes) {
  EXPECT_EQ(kOccupiedSlots.size(), 37u);
  // Slot 0 and the two empty slots must have no file at all.
  for (int slot : {0, 4, 19})
    EXPECT_FALSE(QFileInfo::exists(assetPath(portraitFile(slot)))) << slot;
  for (int slot : kOccupiedSlots)
    EXPECT_TRUE(QFileInfo::exists(assetPath(portraitFile(slot)))) << slot;
}

TEST(Portraits, AreOpaque32SquareGreysOfSixteenColoursAtMost) {
  for (int slot : kOccupiedSlots) {
    const QImage p = mustLoad(portraitFile(slot));
    ASSERT_EQ(p.size(), QSize(32, 32)) << slot;
    EXPECT_TRUE(isOpaque(p)) << slot;
    const QSet<QRgb> set = colours(p);
    EXPECT_LE(set.size(), 16) << slot;
    for (QRgb c : set)
      EXPECT_TRUE(isGrey(c)) << slot << " has colour " << QColor(c).name().toStdString();
    // Besides being grey, every portrait must use both pure black and pure white.
    EXPECT_TRUE(set.contains(qRgb(0, 0, 0)) && set.contains(kWhite)) << slot;
  }
}

TEST(Portraits, EveryTwoDifferVisibly) {
  // Headgear, hair, beard or age: some 7% of the picture at least tells any two apart.
  std::vector<QImage> images;
  for (int slot : kOccupiedSlots) images.push_back(mustLoad(portraitFile(slot)));
  // The 37 portraits make 37*36/2 = 666 pairs. Pixels are compared as whole ARGB values, and 72 of
  // the 1024 pixels is the threshold.
  for (size_t a = 0; a < images.size(); ++a)
    for (size_t b = a + 1; b < images.size(); ++b) {
      int differing = 0;
      for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
          if (images[a].pixel(x, y) != images[b].pixel(x, y)) ++differing;
      EXPECT_GE(differing, 72) << "slots " << kOccupiedSlots[a] << " and " << kOccupiedSlots[b];
    }
}

// --- face kit ----------------------------------------------------------------

QImage base(int n) { return mustLoad(QStringLiteral("pictures/faces/base%1.png").arg(n)); }
QImage upper(int n) { return mustLoad(QStringLiteral("pictures/faces/upper%1.png").arg(n)); }
QImage lower(int n) { return mustLoad(QStringLiteral("pictures/faces/lower%1.png").arg(n)); }

TEST(FaceKit, BasesUseTheFourGreysOnly) {
  // Only these four exact opaque greys are allowed, checked over the set of distinct colours.
  const QSet<QRgb> allowed{kWhite, qRgb(192, 192, 192), kPartGrey, qRgb(0, 0, 0)};
  for (int n = 0; n < 8; ++n) {
    const QImage b = base(n);
    ASSERT_EQ(b.size(), QSize(32, 32)) << n;
    EXPECT_TRUE(isOpaque(b)) << n;
    for (QRgb c : colours(b))
      EXPECT_TRUE(allowed.contains(c)) << "base " << n << ": " << QColor(c).name().toStdString();
  }
}

// A part is one ink on white, and only inside its band of rows.
void expectPart(const QImage& part, int firstRow, const std::string& name) {
  // A part is half a face: 32 wide and 16 high.
  ASSERT_EQ(part.size(), QSize(32, 16)) << name;
  const QSet<QRgb> set = colours(part);
  EXPECT_EQ(set.size(), 2) << name << ": white and one ink";
  EXPECT_TRUE(set.contains(kWhite)) << name;
  int ink = 0;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 32; ++x)
      if ((part.pixel(x, y) | 0xFF000000u) != kWhite) {
        ++ink;
        EXPECT_GE(y, firstRow) << name << " inks row " << y;
      }
  // A part with fewer than 3 ink pixels fails, so no part can be blank.
  EXPECT_GE(ink, 3) << name;
}

TEST(FaceKit, PartsAreOneInkInTheirRows) {
  for (int n = 0; n < 5; ++n) {
    expectPart(upper(n), 11, "upper" + std::to_string(n));
    expectPart(lower(n), 4, "lower" + std::to_string(n));
  }
}

// The game's own composition: every non-white part pixel becomes grey 128.
QImage compose(const QImage& b, const QImage& up, const QImage& low) {
  // The base is copied so it stays unchanged. The upper part goes on rows 0–15 and the lower part
  // on rows 16–31, both in kPartGrey.
  QImage face = b.copy();
  for (int x = 0; x < 32; ++x)
    for (int y = 0; y < 16; ++y) {
      if ((up.pixel(x, y) | 0xFF000000u) != kWhite) face.setPixel(x, y, kPartGrey);
      if ((low.pixel(x, y) | 0xFF000000u) != kWhite) face.setPixel(x, y + 16, kPartGrey);
    }
  return face;
}

TEST(FaceKit, PartsShowOnEveryBase) {
  // The grey of a part must land on skin, not on grey of the base, or the eyes
  // and mouths of some newcomers would vanish.
  for (int b = 0; b < 8; ++b) {
    // The bare base is checked, not a composed face: hidden counts part ink that would land on
    // base pixels already in kPartGrey.
    const QImage face = base(b);
    for (int n = 0; n < 5; ++n) {
      for (const auto& [part, offset, name] :
           {std::tuple{upper(n), 0, "upper"}, std::tuple{lower(n), 16, "lower"}}) {
        int ink = 0, hidden = 0;
        for (int y = 0; y < 16; ++y)
          for (int x = 0; x < 32; ++x)
            if ((part.pixel(x, y) | 0xFF000000u) != kWhite) {
              ++ink;
              if ((face.pixel(x, y + offset) | 0xFF000000u) == kPartGrey) ++hidden;
            }
        // At most a tenth of the ink may vanish; 40 ink pixels allow 4 hidden.
        EXPECT_LE(hidden * 10, ink) << "base " << b << ", " << name << n << ": " << hidden << " of "
                                    << ink << " pixels vanish";
      }
    }
  }
}

TEST(FaceKit, TheTwoHundredFacesAreAllDifferent) {
  QSet<QByteArray> seen;
  // 8 bases × 5 upper × 5 lower make 200 faces. Their raw bytes go into a set, so any two faces
  // that match byte for byte shrink the count below 200.
  for (int b = 0; b < 8; ++b)
    for (int u = 0; u < 5; ++u)
      for (int l = 0; l < 5; ++l) {
        const QImage face = compose(base(b), upper(u), lower(l));
        seen.insert(
            QByteArray(reinterpret_cast<const char*>(face.constBits()), face.sizeInBytes()));
      }
  EXPECT_EQ(seen.size(), 200);
}

// --- title and link pictures ------------------------------------------------------

TEST(Title, IsBlackBrushworkOnTransparency) {
  const QImage title = mustLoad(QStringLiteral("pictures/title.png"));
  // Every non-transparent pixel must be opaque black. Ink must cover more than a tenth (4608) and
  // less than half (23040) of the 46080 pixels.
  ASSERT_EQ(title.size(), QSize(288, 160));
  int ink = 0;
  for (int y = 0; y < title.height(); ++y)
    for (int x = 0; x < title.width(); ++x) {
      const QRgb c = title.pixel(x, y);
      if (qAlpha(c) == 0) continue;
      ASSERT_EQ(c, qRgba(0, 0, 0, 255)) << "at " << x << "," << y;
      ++ink;
    }
  const int area = 288 * 160;
  EXPECT_GT(ink, area / 10) << "large characters";
  EXPECT_LT(ink, area / 2);
}

// "Light" means a grey level of at least 200, whatever the hue.
bool light(QRgb c) { return qGray(c) >= 200; }
bool blue(QRgb c) { return qBlue(c) > 150 && qRed(c) < 100 && qGreen(c) < 160; }
bool roofRed(QRgb c) { return qRed(c) > 150 && qGreen(c) < 80 && qBlue(c) < 80; }

TEST(LinkPictures, AreFullColourOnALightFrame) {
  const struct {
    const char* file;
    QSize size;
    bool (*symbol)(QRgb);
  } cases[] = {{"pictures/link_help.png", {72, 32}, blue},
               {"pictures/link_help-en.png", {72, 32}, blue},
               {"pictures/link_home.png", {96, 32}, roofRed}};
  for (const auto& c : cases) {
    // The file is read directly to check that it has no alpha channel and is stored at depth 32,
    // QImage's depth for 24-bit colour.
    const QImage raw(assetPath(c.file));
    ASSERT_FALSE(raw.isNull()) << c.file;
    EXPECT_EQ(raw.size(), c.size) << c.file;
    EXPECT_FALSE(raw.hasAlphaChannel()) << c.file;
    EXPECT_EQ(raw.depth(), 32) << c.file << ": 24-bit colour";
    const QImage image = loadAsset(c.file);
    // More than half of the pixels must be light, and more than 20 must match the picture's own
    // symbol colour.
    EXPECT_GT(countPixels(image, light) * 2, image.width() * image.height()) << c.file;
    EXPECT_GT(countPixels(image, c.symbol), 20) << c.file;
  }
}

}  // namespace
