// Loading the game's pictures: a complete folder loads, and the first
// missing, unreadable or wrongly sized picture is named.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <functional>

#include "MainWindowFixture.h"
#include "ui/DocumentOpener.h"
#include "ui/Edition.h"

namespace tarnel::ui::testing {
namespace {

class AssetsTest : public ::testing::Test {
 public:
  QTemporaryDir dir;
  QDir folder;

  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    folder = QDir(dir.path());
    folder.mkpath("portraits");
    folder.mkpath("faces");
    const LoadedAssets fixture = FixtureAssets();
    Save("map.png", fixture.map);
    Save("province_icon.png", fixture.provinceIcon);
    Save("game_icon.png", fixture.gameIcon);
    Save("title.png", fixture.title);
    Save("link_help.png", fixture.linkHelp);
    Save("link_home.png", fixture.linkHome);
    for (PersonId slot = 1; slot < kPersonSlots; ++slot)
      if (HasRosterPortrait(slot))
        Save(QStringLiteral("portraits/%1.png").arg(slot, 2, 10, QChar('0')),
             Square(32, 32, qRgb(slot, slot, slot)));
    for (int i = 0; i < 8; ++i)
      Save(QStringLiteral("faces/base%1.png").arg(i), Square(32, 32, qRgb(0, 0, i)));
    for (int i = 0; i < 5; ++i) {
      Save(QStringLiteral("faces/upper%1.png").arg(i), Square(32, 16, qRgb(0, i, 0)));
      Save(QStringLiteral("faces/lower%1.png").arg(i), Square(32, 16, qRgb(i, 0, 0)));
    }
  }

  void Save(const QString& name, const QImage& image) {
    ASSERT_TRUE(image.save(folder.filePath(name), "PNG")) << name.toStdString();
  }
};

TEST_F(AssetsTest, ACompleteFolderGivesEveryPicture) {
  LoadedAssets assets;
  const auto error = LoadAssets(folder, assets);
  ASSERT_FALSE(error) << error->file.toStdString();
  EXPECT_EQ(assets.map.size(), QSize(497, 487));
  EXPECT_TRUE(assets.game.rosterPortraits[0].isBlank());
  EXPECT_TRUE(assets.game.rosterPortraits[4].isBlank());
  EXPECT_TRUE(assets.game.rosterPortraits[19].isBlank());
  EXPECT_EQ(assets.game.rosterPortraits[39].at(0, 0), 0xFF272727u);
  EXPECT_EQ(assets.game.lowerParts[4].height, 16);
}

// The help link carries a word: the English edition reads its own picture,
// and names it when it is missing.
TEST_F(AssetsTest, TheEnglishEditionReadsItsOwnHelpLink) {
  const QImage english = Square(72, 32, qRgb(1, 2, 3));
  UseEdition(Language::English);
  LoadedAssets assets;
  const auto missing = LoadAssets(folder, assets);
  Save("link_help-en.png", english);
  const auto complete = LoadAssets(folder, assets);
  ClearEdition();
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->file, folder.filePath("link_help-en.png"));
  ASSERT_FALSE(complete) << complete->file.toStdString();
  EXPECT_EQ(assets.linkHelp.pixel(0, 0), english.pixel(0, 0));
  ASSERT_FALSE(LoadAssets(folder, assets));  // Japanese: the Japanese picture
  EXPECT_NE(assets.linkHelp.pixel(0, 0), english.pixel(0, 0));
}

// The splash shows before the rest is read: its step needs only its own two.
TEST_F(AssetsTest, TheSplashNeedsOnlyItsOwnPictures) {
  folder.remove("map.png");
  folder.remove("portraits/01.png");
  LoadedAssets assets;
  ASSERT_FALSE(LoadSplashAssets(folder, assets));
  EXPECT_EQ(assets.gameIcon.size(), QSize(32, 32));
  EXPECT_FALSE(assets.title.isNull());
  EXPECT_TRUE(assets.map.isNull());
  const auto error = LoadOtherAssets(folder, assets);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->file, folder.filePath("map.png"));
}

TEST_F(AssetsTest, TheFirstBadPictureIsNamed) {
  struct Case {
    const char* file;
    std::function<void(AssetsTest&)> spoil;
    const char* reason;
  };
  const std::vector<Case> cases = {
      {"portraits/17.png", [](AssetsTest& t) { t.folder.remove("portraits/17.png"); },
       "ありません"},
      {"map.png",
       [](AssetsTest& t) {
         QFile f(t.folder.filePath("map.png"));
         ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
         f.write("not a picture");
       },
       "読み込めません"},
      {"faces/upper2.png", [](AssetsTest& t) { t.Save("faces/upper2.png", Square(32, 32, 0)); },
       "大きさ"},
      // Not even opened: a FIFO would block the start, a device never end.
      {"title.png",
       [](AssetsTest& t) {
         t.folder.remove("title.png");
         ASSERT_EQ(mkfifo(QFile::encodeName(t.folder.filePath("title.png")).constData(), 0644), 0);
       },
       "通常のファイルではありません（FIFO）"},
      {"portraits/05.png",
       [](AssetsTest& t) {
         t.folder.remove("portraits/05.png");
         ASSERT_TRUE(QFile::link("/dev/zero", t.folder.filePath("portraits/05.png")));
       },
       "通常のファイルではありません（デバイス）"},
      {"link_home.png",
       [](AssetsTest& t) {
         t.folder.remove("link_home.png");
         ASSERT_TRUE(t.folder.mkdir("link_home.png"));
       },
       "通常のファイルではありません（フォルダー）"},
  };
  for (const Case& c : cases) {
    // A fresh, complete folder for each case (a FIFO left behind would
    // block the saving of the next).
    ASSERT_TRUE(folder.removeRecursively());
    ASSERT_TRUE(QDir().mkpath(dir.path()));
    SetUp();
    c.spoil(*this);
    LoadedAssets assets;
    const auto error = LoadAssets(folder, assets);
    ASSERT_TRUE(error) << c.file;
    EXPECT_EQ(error->file, folder.filePath(c.file));
    EXPECT_TRUE(error->reason.contains(QString::fromUtf8(c.reason))) << error->reason.toStdString();
  }
}

// The link pictures' pages: a regular file goes to the viewer, and so does a
// missing one (the viewer says so); anything else is refused with the reason.
TEST_F(AssetsTest, OnlyARegularOrMissingPageGoesToTheViewer) {
  const QString page = folder.filePath("vorak.htm");
  const struct {
    const char* what;
    std::function<void()> make;
    const char* refusal;  // empty: handed on
  } cases[] = {
      {"a page",
       [&] {
         QFile f(page);
         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
       },
       ""},
      {"no page", [] {}, ""},
      {"a FIFO", [&] { ASSERT_EQ(mkfifo(QFile::encodeName(page).constData(), 0644), 0); },
       "通常のファイルではありません（FIFO）。"},
      {"a folder", [&] { ASSERT_TRUE(folder.mkdir("vorak.htm")); },
       "通常のファイルではありません（フォルダー）。"},
      {"a link to a device", [&] { ASSERT_TRUE(QFile::link("/dev/zero", page)); },
       "通常のファイルではありません（デバイス）。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QFile::remove(page);
    folder.rmdir("vorak.htm");
    c.make();
    const auto refusal = PageRefusal(page);
    EXPECT_EQ(refusal.value_or(QString()), QString::fromUtf8(c.refusal));
  }
}

}  // namespace
}  // namespace tarnel::ui::testing
