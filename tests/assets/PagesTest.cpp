// The help page and the maker's page: bundled, offline, and complete enough.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <utility>
#include <vector>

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
      EXPECT_TRUE(html.contains(QStringLiteral("id=\"%1\"").arg(target.mid(1))))
          << target.toStdString();
      continue;
    }
    // The game's pages must work offline: no scheme, no absolute path, no way out of the folder.
    EXPECT_FALSE(target.contains(':') || target.startsWith('/') ||
                 target.contains(QStringLiteral("..")))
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
  const QRegularExpression stray(QStringLiteral(
      "[\\x{3040}-\\x{30FF}\\x{4E00}-\\x{9FFF}] [\\x{3040}-\\x{30FF}\\x{4E00}-\\x{9FFF}]"));
  for (auto it = stray.globalMatch(text); it.hasNext();)
    ADD_FAILURE() << GetParam() << ": \"" << it.next().captured().toStdString() << "\"";
}

INSTANTIATE_TEST_SUITE_P(Bundled, Page,
                         ::testing::Values("vorak.htm", "kelto.htm", "vorak-en.htm",
                                           "kelto-en.htm"),
                         [](const auto& info) {
                           std::string name(info.param);
                           name = name.substr(0, name.find('.'));
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

TEST(HelpPage, CoversTheCommandsKeysAndLinksTheMaker) {
  const QString html = readPage(QStringLiteral("vorak.htm"));
  const char* const expected[] = {
      "耕地開発",   "城街造", "兵　備",     "訓　練",       "武　備",    "糧購入",
      "領内視察",   "無行動", "F1",         "F8",           "F11",       "Ctrl",
      "デモモード", "年表",   "戦況グラフ", "<kbd>G</kbd>", "kelto.htm", TARNEL_VERSION};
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
  for (const char* text : {"前回の続きから遊びますか？", "~/.local/share/tarnel/tarnel-save.txt",
                           "いいえ", "tarnel-save.txt.bad", "最初からやり直すには"})
    EXPECT_TRUE(html.contains(QString::fromUtf8(text))) << text;
}

// Each help page tells of replays in the words its edition's windows show:
// the menu entry, the list's buttons, the abandoned mark, the question before
// playing on, the end of a record, where replays are kept, --replay.
TEST(HelpPage, TellsOfReplaysInEachEditionsWords) {
  const std::pair<const char*, std::vector<const char*>> pages[] = {
      {"vorak.htm",
       {"id=\"replays\"", "「記録を見る…」", "<b>見る：</b>", "<b>続きから遊ぶ：</b>",
        "<b>閉じる：</b>", "「中断」", "「今のゲームを中断して、この記録の続きから遊びますか？」",
        "「記録はここまでです。」", "~/.local/share/tarnel/replays/", "tarnel --replay"}},
      {"vorak-en.htm",
       {"id=\"replays\"", "&ldquo;Replays...&rdquo;", "<b>Watch:</b>", "<b>Play on:</b>",
        "<b>Close:</b>", "&ldquo;abandoned&rdquo;",
        "&ldquo;Stop the game in play and play on with this one?&rdquo;",
        "&ldquo;The record ends here.&rdquo;", "~/.local/share/tarnel/replays/",
        "tarnel --replay"}},
  };
  for (const auto& [name, texts] : pages) {
    const QString html = readPage(QString::fromUtf8(name));
    for (const char* text : texts)
      EXPECT_TRUE(html.contains(QString::fromUtf8(text))) << name << ": " << text;
  }
}

TEST(MakerPage, NamesMakerVersionLicenceAndFontCredit) {
  const QString html = readPage(QStringLiteral("kelto.htm"));
  for (const char* text :
       {"kelto soft", TARNEL_VERSION, "MIT License", "IPA Font License", "vorak.htm"})
    EXPECT_TRUE(html.contains(QString::fromUtf8(text))) << text;
  // Credits are for what the player gets (the font, the library the game
  // runs on), not for the tools it was made with.
  for (const char* tool :
       {"CMake", "GoogleTest", "Python", "Pillow", "Chromium", "Debian", "C++", "tools/assets"})
    EXPECT_FALSE(html.contains(QString::fromUtf8(tool))) << tool;
  QFile licence(QStringLiteral(TARNEL_SOURCE_DIR "/LICENSE"));
  ASSERT_TRUE(licence.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(licence.readAll());
  EXPECT_TRUE(text.contains(QStringLiteral("MIT License")));
  EXPECT_TRUE(text.contains(QStringLiteral("Copyright (c) 2026 kelto soft")));
}

// ---- the English pages -------------------------------------------------------

// Every capture of pattern in html, in order.
QStringList AllOf(const QString& html, const QString& pattern) {
  QStringList found;
  const QRegularExpression re(pattern);
  for (auto it = re.globalMatch(html); it.hasNext();) found << it.next().captured(1);
  return found;
}

// A list as a failed expectation shows it.
std::string Listed(const QStringList& list) {
  return list.join(QStringLiteral(" | ")).toStdString();
}

bool HasJapanese(const QString& text) {
  static const QRegularExpression japanese(
      QStringLiteral("[\\x{3000}-\\x{30FF}\\x{3400}-\\x{9FFF}\\x{FF00}-\\x{FFEF}]"));
  return text.contains(japanese);
}

// The English page of each Japanese one: the same sections in the same
// order, the same keys, the same pictures (those with words in them in
// their English versions), links to the other English page, no Japanese.
class EnglishPage : public ::testing::TestWithParam<std::pair<const char*, const char*>> {};

TEST_P(EnglishPage, MirrorsTheJapaneseOneInEnglish) {
  const auto [japaneseName, englishName] = GetParam();
  const QString japanese = readPage(QString::fromUtf8(japaneseName));
  const QString english = readPage(QString::fromUtf8(englishName));
  ASSERT_FALSE(english.isEmpty()) << englishName;
  EXPECT_TRUE(english.contains(QStringLiteral("<html lang=\"en\">")));
  EXPECT_TRUE(english.contains(QStringLiteral("Tarnel " TARNEL_VERSION)));
  const QString section = QStringLiteral("<h2(?: id=\"([^\"]*)\")?>");
  EXPECT_EQ(Listed(AllOf(english, section)), Listed(AllOf(japanese, section)));
  const QString key = QStringLiteral("<kbd>([^<]*)</kbd>");
  EXPECT_EQ(Listed(AllOf(english, key)), Listed(AllOf(japanese, key)));

  QStringList pictures = AllOf(japanese, QStringLiteral("src=\"([^\"]*)\""));
  for (QString& picture : pictures) {
    const QString inEnglish = QString(picture).replace(QStringLiteral(".png"), "-en.png");
    if (QFileInfo::exists(assetPath(QStringLiteral("pages/") + inEnglish))) picture = inEnglish;
  }
  EXPECT_EQ(Listed(AllOf(english, QStringLiteral("src=\"([^\"]*)\""))), Listed(pictures));
  for (const QString& target : AllOf(english, QStringLiteral("href=\"([^\"#]+)")))
    EXPECT_TRUE(target.endsWith(QStringLiteral("-en.htm"))) << target.toStdString();

  // The language setting names 日本語 in its own name; nothing else is Japanese.
  const QString text = QString(english).remove(QStringLiteral("&ldquo;日本語&rdquo; (Japanese)"));
  for (const QString& line : text.split('\n'))
    EXPECT_FALSE(HasJapanese(line)) << englishName << ": " << line.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Bundled, EnglishPage,
                         ::testing::Values(std::pair{"vorak.htm", "vorak-en.htm"},
                                           std::pair{"kelto.htm", "kelto-en.htm"}),
                         [](const auto& info) {
                           return std::string(info.param.first).substr(0, 5);
                         });

// The English help page speaks of the game as the English edition shows it:
// its command names, names romanised, its files in UTF-8, the language setting.
TEST(EnglishHelpPage, UsesTheEnglishEditionsWords) {
  const QString html = readPage(QStringLiteral("vorak-en.htm"));
  const char* const words[] = {
      "Farm",      "Build",     "Recruit", "Drill",    "Arms",         "Buy food", "Inspect",
      "Pass",      "Cao Cao",   "Liu Bei", "Sun Quan", "Zhuge Liang",  "Jingzhou", "Kuaiji",
      "Demo mode", "War chart", "UTF-8",   "CR LF",    "kelto-en.htm", "Troops",   "Spring 210"};
  for (const char* text : words) EXPECT_TRUE(html.contains(QString::fromUtf8(text))) << text;
  // The words the edition no longer says for its values and commands.
  for (const char* word : {"Men", "Train", "Rest"})
    EXPECT_FALSE(html.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(word)))) << word;
  const char* const sayings[] = {"Quit the game?",
                                 "Continue your last game?",
                                 "Save the chronicle and roster files?",
                                 "--lang ja|en",
                                 "~/.local/share/tarnel/tarnel-save.txt",
                                 "tarnel-save.txt.bad",
                                 "~/.config/tarnel/tarnel.ini",
                                 "id=\"language\""};
  for (const char* text : sayings) EXPECT_TRUE(html.contains(QString::fromUtf8(text))) << text;
}

TEST(EnglishMakerPage, NamesMakerVersionLicenceAndFontCredit) {
  const QString html = readPage(QStringLiteral("kelto-en.htm"));
  for (const char* text : {"kelto soft", "MIT License", "IPA Font License", "Qt 6", "vorak-en.htm"})
    EXPECT_TRUE(html.contains(QString::fromUtf8(text))) << text;
  // The licence is the same text on both pages.
  const QRegularExpression licence(QStringLiteral("<pre>(.*)</pre>"),
                                   QRegularExpression::DotMatchesEverythingOption);
  EXPECT_EQ(licence.match(html).captured(1),
            licence.match(readPage(QStringLiteral("kelto.htm"))).captured(1));
}

}  // namespace
