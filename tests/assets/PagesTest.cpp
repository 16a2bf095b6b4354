// The help page and the maker's page: bundled, offline, and complete enough.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QString>

#include "AssetFiles.h"
#include "TarnelVersion.h"

namespace {

using tarnel::assets_test::assetPath;

QString readPage(const QString& name) {
  QFile file(assetPath(QStringLiteral("pages/") + name));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

class Page : public ::testing::TestWithParam<const char*> {};

TEST_P(Page, IsUtf8AndEveryReferenceResolvesNextToIt) {
  const QString html = readPage(GetParam());
  ASSERT_FALSE(html.isEmpty()) << GetParam();
  EXPECT_TRUE(html.contains(QStringLiteral("<meta charset=\"utf-8\">"), Qt::CaseInsensitive));
  const QRegularExpression reference(QStringLiteral("(?:src|href)=\"([^\"]*)\""));
  int count = 0;
  for (auto it = reference.globalMatch(html); it.hasNext();) {
    const QString target = it.next().captured(1);
    ++count;
    if (target.startsWith('#')) {
      EXPECT_TRUE(html.contains(QStringLiteral("id=\"%1\"").arg(target.mid(1)))) << target.toStdString();
      continue;
    }
    // The game's pages must work offline: no scheme, no absolute path, no way out of the folder.
    EXPECT_FALSE(target.contains(':') || target.startsWith('/') || target.contains(QStringLiteral("..")))
        << GetParam() << ": " << target.toStdString();
    const QString file = target.section('#', 0, 0);
    EXPECT_TRUE(QFileInfo::exists(assetPath(QStringLiteral("pages/") + file)))
        << GetParam() << " refers to missing " << file.toStdString();
  }
  EXPECT_GT(count, 3);
}

// Japanese prose runs without half-width spaces between its letters. The
// game's own messages quoted in 「」 keep theirs, and code is code.
TEST_P(Page, JapaneseProseHasNoHalfWidthSpacesBetweenLetters) {
  QString text = readPage(GetParam());
  text.remove(QRegularExpression(QStringLiteral("<code>.*?</code>|「[^」]*」|<[^>]*>")));
  const QRegularExpression stray(
      QStringLiteral("[\\x{3040}-\\x{30FF}\\x{4E00}-\\x{9FFF}] [\\x{3040}-\\x{30FF}\\x{4E00}-\\x{9FFF}]"));
  for (auto it = stray.globalMatch(text); it.hasNext();)
    ADD_FAILURE() << GetParam() << ": \"" << it.next().captured().toStdString() << "\"";
}

INSTANTIATE_TEST_SUITE_P(Bundled, Page, ::testing::Values("vorak.htm", "kelto.htm"), [](const auto& info) {
  return std::string(info.param).substr(0, 5);
});

TEST(HelpPage, CoversTheCommandsKeysAndLinksTheMaker) {
  const QString html = readPage(QStringLiteral("vorak.htm"));
  const char* const expected[] = {"耕地開発", "城街造", "兵　備", "訓　練", "武　備", "糧購入", "領内視察", "無行動",
                                  "F1",       "F8",     "F11",    "Ctrl",   "デモモード", "年表", "戦況グラフ",
                                  "<kbd>G</kbd>", "kelto.htm", TARNEL_VERSION};
  for (const char* text : expected) EXPECT_TRUE(html.contains(QString::fromUtf8(text))) << text;
  EXPECT_TRUE(html.contains(QStringLiteral("lang=\"ja\"")));
}

// The saved roster and chronicle are code page 932 with CR LF, which a
// Linux terminal does not show as it is: the page says so and how to read them.
TEST(HelpPage, SaysHowToReadTheSavedFilesOnLinux) {
  const QString html = readPage(QStringLiteral("vorak.htm"));
  for (const char* text : {"Shift_JIS", "932", "CR LF", "iconv -f CP932 -t UTF-8"})
    EXPECT_TRUE(html.contains(QString::fromUtf8(text))) << text;
}

TEST(HelpPage, SaysTheGameKeepsItselfWhereAndHowToStartAfresh) {
  const QString html = readPage(QStringLiteral("vorak.htm"));
  for (const char* text : {"前回の続きから遊びますか？", "~/.local/share/tarnel/tarnel-save.txt", "いいえ",
                           "tarnel-save.txt.bad", "最初からやり直すには"})
    EXPECT_TRUE(html.contains(QString::fromUtf8(text))) << text;
}

TEST(MakerPage, NamesMakerVersionLicenceAndFontCredit) {
  const QString html = readPage(QStringLiteral("kelto.htm"));
  for (const char* text : {"kelto soft", TARNEL_VERSION, "MIT License", "IPA Font License", "vorak.htm"})
    EXPECT_TRUE(html.contains(QString::fromUtf8(text))) << text;
  // Credits are for what the player gets (the font, the library the game
  // runs on), not for the tools it was made with.
  for (const char* tool : {"CMake", "GoogleTest", "Python", "Pillow", "Chromium", "Debian", "C++",
                           "tools/assets"})
    EXPECT_FALSE(html.contains(QString::fromUtf8(tool))) << tool;
  QFile licence(QStringLiteral(TARNEL_SOURCE_DIR "/LICENSE"));
  ASSERT_TRUE(licence.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(licence.readAll());
  EXPECT_TRUE(text.contains(QStringLiteral("MIT License")));
  EXPECT_TRUE(text.contains(QStringLiteral("Copyright (c) 2026 kelto soft")));
}

}  // namespace
