// The help page and the maker's page: bundled, offline, and complete enough.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QString>

#include "AssetFiles.h"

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

INSTANTIATE_TEST_SUITE_P(Bundled, Page, ::testing::Values("vorak.htm", "kelto.htm"), [](const auto& info) {
  return std::string(info.param).substr(0, 5);
});

TEST(HelpPage, CoversTheCommandsKeysAndLinksTheMaker) {
  const QString html = readPage(QStringLiteral("vorak.htm"));
  const char* const expected[] = {"耕地開発", "城街造", "兵　備", "訓　練", "武　備", "糧購入", "領内視察", "無行動",
                                  "F1",       "F8",     "F11",    "Ctrl",   "デモモード", "年表", "戦況グラフ",
                                  "<kbd>G</kbd>", "kelto.htm"};
  for (const char* text : expected) EXPECT_TRUE(html.contains(QString::fromUtf8(text))) << text;
  EXPECT_TRUE(html.contains(QStringLiteral("lang=\"ja\"")));
}

TEST(HelpPage, SaysTheGameKeepsItselfWhereAndHowToStartAfresh) {
  const QString html = readPage(QStringLiteral("vorak.htm"));
  for (const char* text : {"前回の続きから遊びますか？", "~/.local/share/tarnel/tarnel-save.txt", "いいえ",
                           "tarnel-save.txt.bad", "最初からやり直すには"})
    EXPECT_TRUE(html.contains(QString::fromUtf8(text))) << text;
}

TEST(MakerPage, NamesMakerVersionLicenceAndFontCredit) {
  const QString html = readPage(QStringLiteral("kelto.htm"));
  for (const char* text : {"kelto soft", "0.1.0", "MIT License", "IPA Font License", "vorak.htm"})
    EXPECT_TRUE(html.contains(QString::fromUtf8(text))) << text;
  QFile licence(QStringLiteral(TARNEL_SOURCE_DIR "/LICENSE"));
  ASSERT_TRUE(licence.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(licence.readAll());
  EXPECT_TRUE(text.contains(QStringLiteral("MIT License")));
  EXPECT_TRUE(text.contains(QStringLiteral("Copyright (c) 2026 kelto soft")));
}

}  // namespace
