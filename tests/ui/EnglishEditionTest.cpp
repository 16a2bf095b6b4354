// The English edition: names romanised from the tables, every phrase and
// window text translated (nothing of kana or kanji left, and every label and
// button wide enough for its English text), the translation file complete,
// the language chosen from the desktop.

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>

#include "MainWindowFixture.h"
#include "people/NameTables.h"
#include "platform/QtPlatform.h"
#include "ui/Edition.h"
#include "ui/Romanisation.h"
#include "ui/WarChart.h"
#include "world/Scenario.h"
#include "world/Text.h"
#include "world/WorldState.h"

namespace tarnel::ui::testing {
namespace {

bool HasJapanese(const QString& text) {
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    if ((u >= 0x3000 && u <= 0x30FF) || (u >= 0x3400 && u <= 0x9FFF) ||
        (u >= 0xFF00 && u <= 0xFFEF))
      return true;
  }
  return false;
}

// ---- names ------------------------------------------------------------------

TEST(Romanisation, EveryCharacterOfTheNameTablesHasAReading) {
  for (const char* table : {kSurnamesA, kSurnamesB, kSurnamesC, kGivenNames})
    for (const std::string& c : text::Chars(table))
      if (c != text::kFullWidthSpace) EXPECT_FALSE(ReadingOf(c).empty()) << c;
}

// The opening roster, slot by slot (0, 4 and 19 are empty), checked by hand
// against the usual English spellings.
TEST(Romanisation, TheOpeningRosterReadsAsInEnglishBooks) {
  const std::array<const char*, kPersonSlots> expected = {
      "",          "Cao Cao",     "Liu Bei",    "Sun Quan",
      "",          "Sima Shi",    "Sima Zhao",  "Zhong Hui",
      "Cao Fang",  "Sima Yan",    "Cao Pi",     "Cao Rui",
      "Cao Ren",   "Cao Zhen",    "Cao Shuang", "Xiahou Yuan",
      "Sima Yi",   "Xu Huang",    "Zhang Liao", "",
      "Liu Shan",  "Zhuge Liang", "Guan Yu",    "Zhang Fei",
      "Zhao Yun",  "Huang Zhong", "Ma Chao",    "Guan Xing",
      "Zhang Bao", "Jiang Wei",   "Sun Yu",     "Zhou Yu",
      "Lu Su",     "Zhuge Jin",   "Zhuge Ke",   "Lü Meng",
      "Lu Xun",    "Lu Kang",     "Sun Jun",    "Zhang Zhao"};
  WorldState world;
  LoadRoster(world);
  for (PersonId slot = 0; slot < kPersonSlots; ++slot)
    EXPECT_EQ(RomanisedName(world.person(slot).name), expected[std::size_t(slot)]) << slot;
}

TEST(Romanisation, ComposedNamesAndProvincesReadRight) {
  const std::pair<const char*, const char*> names[] = {
      {"諸葛瑜", "Zhuge Yu"}, {"司馬越", "Sima Yue"}, {"夏侯恵", "Xiahou Hui"},
      {"楽奐", "Yue Huan"},    {"曹丕", "Cao Pi"},     {"", ""}};
  for (const auto& [name, english] : names) EXPECT_EQ(RomanisedName(name), english) << name;
  const std::pair<const char*, const char*> provinces[] = {
      {"魏　", "Wei"},      {"長安", "Chang'an"}, {"会稽", "Kuaiji"},
      {"荊州", "Jingzhou"}, {"永安", "Yong'an"},  {"予章", "Yuzhang"}};
  for (const auto& [name, english] : provinces) EXPECT_EQ(RomanisedProvince(name), english) << name;
  WorldState world;
  LoadOpeningMap(world);
  for (ProvinceId p = 1; p <= kProvinces; ++p)
    EXPECT_FALSE(HasJapanese(
        QString::fromStdString(RomanisedProvince(text::Left(world.tooltips[std::size_t(p)], 2)))));
}

// ---- choosing the edition ---------------------------------------------------

TEST(Edition, TheDesktopsLanguagesChooseIt) {
  const std::pair<QStringList, Language> cases[] = {
      {{}, Language::Japanese},        {{"C"}, Language::Japanese},
      {{"ja-JP"}, Language::Japanese}, {{"en-GB", "ja"}, Language::Japanese},
      {{"en-US"}, Language::English},  {{"de-DE", "fr"}, Language::English},
  };
  for (const auto& [languages, expected] : cases)
    EXPECT_EQ(LanguageOfDesktop(languages), expected) << languages.join(',').toStdString();
  EXPECT_EQ(LanguageFromCode("en"), Language::English);
  EXPECT_EQ(LanguageFromCode("ja"), Language::Japanese);
  EXPECT_EQ(LanguageFromCode("fr"), std::nullopt);
}

TEST(Edition, TheTranslationFileHasNothingUnfinished) {
  QFile ts(QStringLiteral(TARNEL_TS_FILE));
  ASSERT_TRUE(ts.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(ts.readAll());
  EXPECT_FALSE(text.contains(QStringLiteral("type=\"unfinished\"")));
  EXPECT_FALSE(text.contains(QStringLiteral("type=\"vanished\"")));
  EXPECT_FALSE(text.contains(QStringLiteral("type=\"obsolete\"")));
  EXPECT_FALSE(text.contains(QStringLiteral("<translation></translation>")));
}

// ---- the windows in English -------------------------------------------------

class EnglishWindows : public MainWindowTest {
 protected:
  void SetUp() override { ASSERT_TRUE(UseEdition(Language::English)); }
  void TearDown() override {
    MainWindowTest::TearDown();
    ClearEdition();
  }

  void Start(std::unique_ptr<RandomSource> random, int selection) {
    Build(std::move(random), {1, 1});
    game->SetWording(EditionWording());
    game->Start(selection);
    form1->show();
  }

  // Every text, tooltip, accessible name and description and title a
  // player or a reader meets in the window; and every label and button
  // wide enough for its text.
  void Walk(QWidget* window) {
    SCOPED_TRACE(window->objectName().toStdString());
    std::vector<QWidget*> widgets{window};
    for (QWidget* w : window->findChildren<QWidget*>()) widgets.push_back(w);
    for (QWidget* w : widgets) {
      QStringList texts{w->windowTitle(), w->toolTip(), w->accessibleName(),
                        w->accessibleDescription()};
      if (auto* label = qobject_cast<QLabel*>(w)) texts << label->text();
      if (auto* button = qobject_cast<QAbstractButton*>(w)) texts << button->text();
      if (auto* list = qobject_cast<QListWidget*>(w))
        for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
      for (const QString& t : texts)
        EXPECT_FALSE(HasJapanese(t)) << w->objectName().toStdString() << ": " << t.toStdString();
      ++walked;
      if (!w->isVisible()) continue;
      QString shown;
      if (auto* label = qobject_cast<QLabel*>(w); label && !label->wordWrap())
        shown = label->text();
      if (auto* button = qobject_cast<QPushButton*>(w)) shown = button->text();
      for (const QString& line : shown.split('\n'))
        EXPECT_LE(w->fontMetrics().horizontalAdvance(line), w->width())
            << w->objectName().toStdString() << ": " << line.toStdString();
    }
  }

  int walked = 0;
};

TEST_F(EnglishWindows, TheMainWindowTheChooserAndAReportSpeakEnglish) {
  Start(std::make_unique<tarnel::testing::ScriptedRandom>(std::vector<double>(400, 0.0)), 0);
  Walk(form1.get());
  // The chooser of a command, looked at while it is open, then cancelled.
  bool chooserSeen = false;
  QObject::connect(form3.get(), &ModalWindow::opened, form3.get(), [&] {
    Walk(form3.get());
    chooserSeen = true;
    form3->command1()->click();
  });
  form1->command1(0)->click();
  EXPECT_TRUE(chooserSeen);
  // A province's report (right click) in the message window.
  onMessage = [&] {
    Walk(form5.get());
    form5->command1()->click();
  };
  SendPress(form1->command2(1), Qt::RightButton);
  ASSERT_FALSE(messages.empty());
  EXPECT_TRUE(messages.back().startsWith("Luoyang (")) << messages.back().toStdString();
  SendKey(form1.get(), Qt::Key_G, Qt::ControlModifier);
  ASSERT_TRUE(form1->warChart()->isVisible());
  Walk(form1->warChart());
  EXPECT_GT(walked, 60);
}

// The two link pictures and the help of the menu open the English pages,
// from the same folder as the Japanese ones.
TEST_F(EnglishWindows, TheLinksOpenTheEnglishPages) {
  Start(std::make_unique<tarnel::testing::ScriptedRandom>(std::vector<double>(400, 0.0)), 0);
  const QTemporaryDir pages;
  for (const char* page : {"vorak.htm", "kelto.htm", "vorak-en.htm", "kelto-en.htm"})
    ASSERT_TRUE(QFile(pages.filePath(page)).open(QIODevice::WriteOnly));
  form1->SetPageFolder(pages.path());
  Click(form1->findChild<QWidget*>("Image1_0"));
  Click(form1->findChild<QWidget*>("Image1_1"));
  form1->OpenManual();  // the menu's help
  EXPECT_EQ(opened,
            (std::vector<QString>{pages.filePath("vorak-en.htm"), pages.filePath("kelto-en.htm"),
                                  pages.filePath("vorak-en.htm")}));
  EXPECT_TRUE(messages.empty());
}

// Ctrl+D and Ctrl+P: the roster and the chronicle in English, the roster's
// columns lined up; written as UTF-8 with CR LF.
TEST_F(EnglishWindows, TheRosterAndChronicleFilesAreEnglishUtf8) {
  Start(std::make_unique<tarnel::testing::ScriptedRandom>(std::vector<double>(400, 0.0)), 0);
  SendKey(form1.get(), Qt::Key_D, Qt::ControlModifier);
  SendKey(form1.get(), Qt::Key_P, Qt::ControlModifier);
  ASSERT_EQ(platform.written.size(), 2u);
  const std::vector<std::string>& roster = platform.written[0].second;
  ASSERT_EQ(roster.size(), 33u);
  EXPECT_EQ(roster[0], "01 Cao Cao           160  9  7");
  EXPECT_EQ(roster[1], "10 Cao Pi            175  7  7 Cao Cao");
  for (const std::string& line : roster) {
    EXPECT_FALSE(HasJapanese(QString::fromStdString(line))) << line;
    if (line.size() > 20) EXPECT_EQ(line[19], ' ') << line;  // the name's column ends here
  }
  EXPECT_EQ(platform.written[1].second.front(), "*** 210 ***");

  QTemporaryDir dir;
  QtPlatform files(dir.path());
  files.SetEncoding(EditionWording().ExportEncoding());
  ASSERT_TRUE(files.WriteTextFile("D2612131200.txt", {roster[3], "Lü Meng"}).ok);
  QFile written(dir.filePath("D2612131200.txt"));
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_EQ(written.readAll(), QByteArray::fromStdString(roster[3]) + "\r\nL\xc3\xbc Meng\r\n");
}

// A demo game with battles, conquests, deaths and newcomers: every message
// and chronicle line is English.
TEST_F(EnglishWindows, ADemoGamesMessagesAndChronicleSpeakEnglish) {
  onMessage = [&] {
    Walk(form5.get());
    form5->command1()->click();
  };
  Start(std::make_unique<SeededRandom>(11), kDemoPlayer - 1);
  RunUntil([&] { return game->world().year >= 214 || game->ended(); });
  EXPECT_GT(messages.size(), 5u);
  for (const QString& m : messages) EXPECT_FALSE(HasJapanese(m)) << m.toStdString();
  Walk(form1.get());
  EXPECT_GT(form1->list1()->count(), 5);
}

}  // namespace
}  // namespace tarnel::ui::testing
