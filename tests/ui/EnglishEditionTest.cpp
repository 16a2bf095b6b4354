// The English edition: names romanised from the tables, every phrase and
// window text translated (nothing of kana or kanji left, and every label and
// button wide enough for its English text), the translation file complete,
// the language chosen from the desktop.

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QTemporaryDir>

#include <cerrno>

#include "KeptGameFixture.h"
#include "people/NameTables.h"
#include "platform/ExportFolder.h"
#include "platform/FileChecks.h"
#include "platform/QtPlatform.h"
#include "support/FailingFolders.h"
#include "support/ShownTexts.h"
#include "ui/Edition.h"
#include "ui/LordSelection.h"
#include "ui/Pace.h"
#include "ui/Romanisation.h"
#include "ui/SaveFailureNotices.h"
#include "ui/SaveTexts.h"
#include "ui/SavedGameStart.h"
#include "ui/SettingsControl.h"
#include "ui/SettingsWindow.h"
#include "ui/Splash.h"
#include "ui/WarChart.h"
#include "world/Scenario.h"
#include "world/Text.h"
#include "world/WorldState.h"

namespace tarnel::ui::testing {
namespace {

bool HasJapanese(const QString& text) { return HasJapaneseScript(text); }

// ---- names ------------------------------------------------------------------

TEST(Romanisation, EveryCharacterOfTheNameTablesHasAReading) {
  for (const char* table : {kSurnamesA, kSurnamesB, kSurnamesC, kGivenNames}) {
    for (const std::string& c : text::Chars(table)) {
      if (c != text::kFullWidthSpace) {
        EXPECT_FALSE(ReadingOf(c).empty()) << c;
      }
    }
  }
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
      {"楽奐", "Yue Huan"},   {"曹丕", "Cao Pi"},     {"", ""}};
  for (const auto& [name, english] : names) EXPECT_EQ(RomanisedName(name), english) << name;
  const std::pair<const char*, const char*> provinces[] = {
      {"魏　", "Wei"},      {"長安", "Chang'an"}, {"会稽", "Kuaiji"},
      {"荊州", "Jingzhou"}, {"永安", "Yong'an"},  {"予章", "Yuzhang"}};
  for (const auto& [name, english] : provinces) EXPECT_EQ(RomanisedProvince(name), english) << name;
  WorldState world;
  LoadOpeningMap(world);
  for (ProvinceId p = 1; p <= kProvinces; ++p)
    EXPECT_FALSE(HasJapanese(QString::fromStdString(RomanisedProvince(ProvinceName(p)))));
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

// ---- the rules' phrases in English -------------------------------------------

// Each phrase as the Japanese edition says it (as it always has, byte for
// byte) and as the English one does: a lord leading his own army is named
// once, a general as his lord's; the chronicle's lines all in the past.
TEST(EnglishWording, SaysEachPhraseAsAnEnglishWriterWould) {
  const auto n = [](const char* name) { return NameArg(name); };
  const auto p = [](const char* name) { return ProvinceArg(name); };
  const auto d = [](int number) { return NumberArg(number); };
  const std::tuple<Phrase, const char*, const char*> cases[] = {
      {Say(PhraseId::Invaded, {n("曹操"), n("曹操"), p("呉")}), "曹操(曹操軍)が呉 に攻め込みました",
       "Cao Cao has invaded Wu"},
      {Say(PhraseId::Invaded, {n("夏侯淵"), n("曹操"), p("呉")}),
       "夏侯淵(曹操軍)が呉 に攻め込みました", "Cao Cao's Xiahou Yuan has invaded Wu"},
      {Say(PhraseId::ArmyOf, {n("夏侯淵"), n("曹操")}), "夏侯淵(曹操軍)", "Xiahou Yuan"},
      {Say(PhraseId::Conquered, {n("劉備"), n("劉備"), p("永安")}), "劉備(劉備軍) 永安 を攻略する",
       "Liu Bei took Yong'an"},
      {Say(PhraseId::DefenderSlain, {n("徐晃"), n("曹操"), n("関羽"), n("劉備")}),
       "徐晃(曹操軍) は敗れ、関羽(劉備軍) に斬られました",
       "Cao Cao's Xu Huang was defeated and slain by Liu Bei's Guan Yu"},
      {Say(PhraseId::DefenderSlain, {n("徐晃"), n("曹操"), n("劉備"), n("劉備")}),
       "徐晃(曹操軍) は敗れ、劉備(劉備軍) に斬られました",
       "Cao Cao's Xu Huang was defeated and slain by Liu Bei"},
      {Say(PhraseId::OfficerDied, {n("関羽"), n("劉備")}), "関羽(劉備 配下) 死す",
       "Liu Bei's officer Guan Yu died"},
      {Say(PhraseId::LordDies, {n("曹操")}), "曹操 死す・・・", "Cao Cao is dead..."},
      {Say(PhraseId::LordDied, {n("曹操")}), "曹操 死す", "Cao Cao died"},
      {Say(PhraseId::HeirChild, {n("曹丕"), n("曹操")}), "曹丕(曹操 の子) が継ぎました",
       "Cao Pi, child of Cao Cao, succeeded him"},
      {Say(PhraseId::HeirOfficer, {n("司馬懿")}), "配下の 司馬懿 が継ぎました",
       "His officer Sima Yi succeeded him"},
      {Say(PhraseId::NoHeir), "後継者が誰もいません・・・", "He left no heir..."},
      {Say(PhraseId::FactionFell, {d(215), n("曹操")}), "215曹操は滅亡した",
       "In 215 the house of Cao Cao fell"},
      {Say(PhraseId::Born, {n("曹叡"), n("曹丕")}), "曹叡(曹丕の子) 生",
       "Cao Rui was born to Cao Pi"},
      {Say(PhraseId::Surrendered, {n("劉備")}), "劉備 は降伏しました。国は滅びました・・・",
       "Liu Bei surrendered. His realm fell..."},
      {Say(PhraseId::JoinedChild, {n("曹叡"), n("曹丕"), n("曹操")}),
       "曹叡(曹丕の子)が 曹操 の配下に加わりました",
       "Cao Rui, child of Cao Pi, entered the service of Cao Cao"},
      {Say(PhraseId::Banzai, {n("曹丕")}), "曹丕 様、万歳！！！", "Long live Cao Pi!"},
      {Say(PhraseId::AskWhoDefends), "誰に防戦せますか？", "Who will lead the defence?"},
      {Say(PhraseId::TooFewSoldiers), "兵 が少なすぎます", "Too few troops"},
      {Say(PhraseId::SaveSummary, {d(212), SeasonArg(4), n("曹操")}), "212年 夏\u3000曹操",
       "Summer 212, Cao Cao"},
      {Say(PhraseId::ProvinceReport, {p("洛陽"), n(""), d(1), d(2), d(3), d(4), d(5), d(6), d(7)}),
       "洛陽 (領)\r\n－・－・－・－・－・－・－・－・－・－・－・－\r\n 産：1 城：2 糧：3 金：4\r\n"
       " 兵：5 錬：6 備：7",
       "Luoyang (neutral)\r\n- - - - - - - - - - - - - - - - - -\r\n Farm 1 Town 2 Food 3 Gold 4\r\n"
       " Troops 5 Drill 6 Arms 7"},
  };
  ASSERT_TRUE(UseEdition(Language::English));
  for (const auto& [phrase, japanese, english] : cases) {
    SCOPED_TRACE(PhraseName(phrase.id));
    EXPECT_EQ(InJapanese(phrase), japanese);
    EXPECT_EQ(EditionWording().Say(phrase), english);
  }
  ClearEdition();
}

// ---- the windows in English -------------------------------------------------

class EnglishWindows : public KeptGameTest {
 protected:
  void SetUp() override {
    KeptGameTest::SetUp();
    ASSERT_TRUE(UseEdition(Language::English));
  }
  void TearDown() override {
    MainWindowTest::TearDown();
    ClearEdition();
  }

  void Start(std::unique_ptr<RandomSource> random, int selection) {
    Build(std::move(random), {1, 1});
    game->SetWording(EditionWording());
    game->Start(selection);
    mainWindow->show();
  }

  // Every text, tooltip, accessible name and description and title a
  // player or a reader meets in the window; and every label and button
  // wide enough for its text (a label that wraps: tall enough). The
  // language row names Japanese in its own script, and only it may.
  void Walk(QWidget* window) {
    SCOPED_TRACE(window->objectName().toStdString());
    for (const auto& [w, texts] : tarnel::testing::ShownTexts(window)) {
      for (const QString& t : texts)
        if (t != QStringLiteral("日本語")) {
          EXPECT_FALSE(HasJapanese(t)) << w->objectName().toStdString() << ": " << t.toStdString();
        }
      ++walked;
      if (!w->isVisible()) continue;
      QString shown;
      if (auto* label = qobject_cast<QLabel*>(w); label && label->wordWrap())
        EXPECT_LE(label->heightForWidth(label->width()), label->height())
            << w->objectName().toStdString() << ": " << label->text().toStdString();
      else if (label)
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
  Walk(mainWindow.get());
  // The chooser of a command, looked at while it is open, then cancelled.
  bool chooserSeen = false;
  QObject::connect(personChooser.get(), &ModalWindow::opened, personChooser.get(), [&] {
    Walk(personChooser.get());
    chooserSeen = true;
    personChooser->command1()->click();
  });
  mainWindow->command1(0)->click();
  EXPECT_TRUE(chooserSeen);
  // A province's report (right click) in the message window.
  onMessage = [&] {
    Walk(messageWindow.get());
    messageWindow->command1()->click();
  };
  SendPress(mainWindow->command2(1), Qt::RightButton);
  ASSERT_FALSE(messages.empty());
  EXPECT_TRUE(messages.back().startsWith("Luoyang (")) << messages.back().toStdString();
  SendKey(mainWindow.get(), Qt::Key_G, Qt::ControlModifier);
  ASSERT_TRUE(mainWindow->warChart()->isVisible());
  Walk(mainWindow->warChart());
  EXPECT_GT(walked, 60);
}

// Every window says in a task bar what it is, in the edition's words; the
// message's button reads OK (the Japanese edition keeps its spaced "O  K").
TEST_F(EnglishWindows, EveryWindowIsTitledAndTheButtonSaysOk) {
  Start(std::make_unique<tarnel::testing::ScriptedRandom>(std::vector<double>(400, 0.0)), 0);
  EXPECT_EQ(mainWindow->windowTitle(), "Tarnel");
  EXPECT_EQ(messageWindow->windowTitle(), "Tarnel - Message");
  EXPECT_EQ(messageWindow->command1()->text(), "OK");
  EXPECT_EQ(personChooser->windowTitle(), "Tarnel - Choose a person");
  EXPECT_EQ(mainWindow->warChart()->windowTitle(), "Tarnel - War chart");
  EXPECT_EQ(QCoreApplication::translate("MainMenu", "記録を見る…"), "Replays...");
  EXPECT_EQ(QCoreApplication::translate("MainMenu", "設定…"), "Settings...");
  ClearEdition();
  MessageWindow japanese;
  EXPECT_EQ(japanese.windowTitle(), "Tarnel - メッセージ");
  EXPECT_EQ(japanese.command1()->text(), "O  K");
}

// The two link pictures and the help of the menu open the English pages,
// from the same folder as the Japanese ones.
// Between the corner squares of the date's frame, whatever the season: the
// year first in Japanese ("210春"), the season first in English ("Spring
// 210"), never touching.
void ExpectTheDateBetweenItsCorners(const QWidget& mainWindow, bool seasonFirst = false) {
  const int left = mainWindow.findChild<QWidget*>("Shape3_6")->geometry().right();
  const int right = mainWindow.findChild<QWidget*>("Shape3_8")->x();
  const QWidget* first = mainWindow.findChild<QWidget*>(seasonFirst ? "Label8" : "Label7");
  const QWidget* second = mainWindow.findChild<QWidget*>(seasonFirst ? "Label7" : "Label8");
  EXPECT_GT(first->x(), left);
  EXPECT_LT(first->geometry().right(), second->x());
  EXPECT_LT(second->geometry().right(), right);
  EXPECT_LE(second->x() - first->geometry().right(), 8);  // read as one date
}

TEST_F(EnglishWindows, TheDateStaysInsideItsFrameInEverySeason) {
  Start(std::make_unique<tarnel::testing::ScriptedRandom>(std::vector<double>(400, 0.0)), 0);
  mainWindow->SetYearLabel(QStringLiteral("288"));
  for (const char* name : {"春", "夏", "秋", "冬"}) {
    SCOPED_TRACE(name);
    mainWindow->SetSeasonLabel(QCoreApplication::translate("SeasonLabel", name));
    ExpectTheDateBetweenItsCorners(*mainWindow, true);
  }
  EXPECT_EQ(mainWindow->findChild<QLabel*>("Label8")->text(), "Winter");
}

// The Japanese date and its frame stay exactly where they always were.
TEST_F(KeptGameTest, TheJapaneseDateKeepsItsPlace) {
  Build(std::make_unique<tarnel::testing::ScriptedRandom>(std::vector<double>(400, 0.0)), {1, 1});
  game->Start(0);
  EXPECT_EQ(mainWindow->findChild<QWidget*>("Shape3_5")->geometry(), QRect(104, 16, 89, 33));
  EXPECT_EQ(mainWindow->findChild<QWidget*>("Shape3_6")->pos(), QPoint(96, 8));
  EXPECT_EQ(mainWindow->findChild<QWidget*>("Label7")->x(), 121);
  EXPECT_EQ(mainWindow->findChild<QWidget*>("Label8")->x(), 160);
  ExpectTheDateBetweenItsCorners(*mainWindow);
}

TEST_F(EnglishWindows, TheLinksOpenTheEnglishPages) {
  Start(std::make_unique<tarnel::testing::ScriptedRandom>(std::vector<double>(400, 0.0)), 0);
  const QTemporaryDir pages;
  for (const char* page : {"vorak.htm", "kelto.htm", "vorak-en.htm", "kelto-en.htm"})
    ASSERT_TRUE(QFile(pages.filePath(page)).open(QIODevice::WriteOnly));
  mainWindow->SetPageFolder(pages.path());
  Click(mainWindow->findChild<QWidget*>("Image1_0"));
  Click(mainWindow->findChild<QWidget*>("Image1_1"));
  mainWindow->OpenManual();  // the menu's help
  EXPECT_EQ(opened,
            (std::vector<QString>{pages.filePath("vorak-en.htm"), pages.filePath("kelto-en.htm"),
                                  pages.filePath("vorak-en.htm")}));
  EXPECT_TRUE(messages.empty());
}

// Ctrl+D and Ctrl+P: the roster and the chronicle in English, the roster's
// columns lined up; written as UTF-8 with CR LF.
TEST_F(EnglishWindows, TheRosterAndChronicleFilesAreEnglishUtf8) {
  Start(std::make_unique<tarnel::testing::ScriptedRandom>(std::vector<double>(400, 0.0)), 0);
  SendKey(mainWindow.get(), Qt::Key_D, Qt::ControlModifier);
  SendKey(mainWindow.get(), Qt::Key_P, Qt::ControlModifier);
  ASSERT_EQ(platform.written.size(), 2u);
  const std::vector<std::string>& roster = platform.written[0].second;
  ASSERT_EQ(roster.size(), 33u);
  EXPECT_EQ(roster[0], "01 Cao Cao           160  9  7");
  EXPECT_EQ(roster[1], "10 Cao Pi            175  7  7 Cao Cao");
  for (const std::string& line : roster) {
    EXPECT_FALSE(HasJapanese(QString::fromStdString(line))) << line;
    if (line.size() > 20) {
      EXPECT_EQ(line[19], ' ') << line;  // the name's column ends here
    }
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
    Walk(messageWindow.get());
    messageWindow->command1()->click();
  };
  Start(std::make_unique<SeededRandom>(11), kDemoPlayer - 1);
  RunUntil([&] { return game->world().year >= 214 || game->ended(); });
  EXPECT_GT(messages.size(), 5u);
  for (const QString& m : messages) EXPECT_FALSE(HasJapanese(m)) << m.toStdString();
  Walk(mainWindow.get());
  EXPECT_GT(mainWindow->list1()->count(), 5);
}

// The settings window in English, its language row included.
TEST_F(EnglishWindows, TheSettingsWindowSpeaksEnglish) {
  SettingsControl control(SettingsFile(dir.filePath("tarnel.ini")), {Zoom::Auto, 1, false},
                          Pace::Standard);
  bool seen = false;
  auto* poll = new QTimer(qApp);
  poll->setInterval(1);
  QObject::connect(poll, &QTimer::timeout, poll, [&, poll] {
    if (!control.window() || !control.window()->isOpen()) return;
    poll->deleteLater();
    Walk(control.window());
    EXPECT_EQ(control.window()->choice(2)->currentText(), "English");
    EXPECT_EQ(control.window()->okButton()->text(), "OK");
    EXPECT_EQ(control.window()->windowTitle(), "Tarnel - Settings");
    seen = true;
    control.window()->cancelButton()->click();
  });
  poll->start();
  control.OpenWindow();
  EXPECT_TRUE(seen);
}

// What the player is told about files and folders, every kind of it, in
// English: the reasons of the system, the saved game's problems, the
// notices and questions that carry them.
TEST_F(EnglishWindows, EveryFileAndFolderNoticeSpeaksEnglish) {
  QStringList said;
  for (int error : {ENOSPC, EDQUOT, EROFS, EACCES, EPERM, ENOENT, ENOTDIR, ENAMETOOLONG, EIO, EFBIG,
                    EISDIR, ELOOP, EMFILE, ENFILE, EXDEV})
    said << QString::fromStdString(SystemReason(error));
  using Failure = FileFailure::Kind;
  for (int kind = int(Failure::System); kind <= int(Failure::CannotRead); ++kind)
    for (FileKind what :
         {FileKind::Missing, FileKind::Regular, FileKind::Folder, FileKind::SymbolicLink,
          FileKind::Pipe, FileKind::Device, FileKind::Socket, FileKind::Unknown})
      said << QString::fromStdString(ForThePlayer({Failure(kind), EACCES, what, 4096}));
  using Kind = SaveProblem::Kind;
  for (int k = int(Kind::Unreadable); k <= int(Kind::BadPhraseArgument); ++k)
    said << SaveProblemText({Kind(k), {"v1", "v2", "v3"}});
  said << NewerSaveQuestion("/p") << FolderInTheWayText("/p", "file") << NoLockText("/p", "why")
       << AlreadyOpenText() << SaveFailedText("why") << SaveFailedPathText("/p")
       << LastSaveFailedText("why", "/p") << ExportFolderNotice("/p")
       << UnreadableSaveText("/p", 3, "why", "/p.bad")
       << ChooseExportFolder(GameCopy::Installed, {}, "/").refusal;
  for (const QString& text : said) EXPECT_FALSE(HasJapanese(text)) << text.toStdString();
  // The two notices of the message window fit it (their last line, a path,
  // is kept to one line), with the longest reason.
  Build(std::make_unique<SeededRandom>(3));
  int shown = 0;
  onMessage = [&] {
    Walk(messageWindow.get());
    ++shown;
    messageWindow->command1()->click();
  };
  const QString path = "/home/player/.local/share/tarnel/tarnel-save.txt";
  view->ShowMessageEndingInPath(
      (SaveFailedText(QString::fromStdString(SystemReason(EDQUOT))) + "\r\n").toStdString(),
      SaveFailedPathText(path).toStdString(), Picture{});
  const QString notice = ExportFolderNotice(path);
  view->ShowMessageEndingInPath(notice.left(notice.lastIndexOf("\r\n")).toStdString(),
                                path.toStdString(), Picture{});
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(SystemReason(ENOSPC), "The disk is full.");
  EXPECT_EQ(ForThePlayer({Failure::CannotOpen, ENOENT}), "The file cannot be opened (ENOENT)");
  EXPECT_EQ(SaveProblemText({Kind::WrongIndex, {"province", "4", "3"}}),
            "“province” is numbered 4 (it should be 3).");
}

// A save on a full disk and on a read-only disk (real ones) is told in
// English, in the message window.
TEST_F(EnglishWindows, AFailedSaveOnARealDiskIsToldInEnglish) {
  using tarnel::testing::FailingFolder;
  for (const auto& [kind, reason] : {std::pair{FailingFolder::Kind::FullDisk, "The disk is full."},
                                     {FailingFolder::Kind::ReadOnly, "The disk is read-only."}}) {
    FailingFolder folder(kind);
    if (!folder.unavailable().empty()) GTEST_SKIP() << folder.unavailable();
    UseFile(QString::fromStdString(folder.folder()) + "/tarnel-save.txt");
    Build(std::make_unique<SeededRandom>(3));
    game->SetWording(EditionWording());
    SaveFailureNotices notices(*keeper, *mainWindow);
    QString told;
    onMessage = [&] {
      if (messages.back().startsWith("Your game could not be saved.")) {
        told = messages.back();
        Walk(messageWindow.get());
      }
      messageWindow->command1()->click();
    };
    game->KeepSavedGameIn(keeper.get());
    game->Start(0);
    mainWindow->show();
    RunUntil([&] { return !told.isEmpty() || game->ended(); });
    EXPECT_TRUE(told.contains(reason)) << told.toStdString();
    keeper->Finish();
    mainWindow->Detach();
  }
}

// The questions at start-up about the saved game: an unreadable one and a
// newer one, looked at in their boxes (Qt's own buttons in English).
TEST_F(EnglishWindows, TheSavedGameQuestionsSpeakEnglish) {
  const std::tuple<QByteArray, const char*, QMessageBox::StandardButton> files[] = {
      {"tarnel-save 1\ncalendar 209 3\n", "UnreadableSave", QMessageBox::Ok},
      {"tarnel-save 4\nsomething newer\n", "NewerSave", QMessageBox::No}};
  for (const auto& [bytes, boxName, answer] : files) {
    SCOPED_TRACE(boxName);
    {
      QFile f(file->path());
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(bytes);
    }
    Build(std::make_unique<SeededRandom>(11));
    LordSelection lordSelection;
    QObject::connect(&lordSelection, &ModalWindow::opened, &lordSelection,
                     [&] { Click(lordSelection.label2(0)); });
    QString text;
    auto* poll = new QTimer(qApp);
    poll->setInterval(1);
    QObject::connect(poll, &QTimer::timeout, poll, [&, poll, name = QString(boxName), answer] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box || box->objectName() != name || !box->isVisible()) continue;
        poll->deleteLater();
        text = box->text();
        Walk(box);
        box->button(answer)->click();
        return;
      }
    });
    poll->start();
    BeginGame(*game, lordSelection, *file, *keeper, GameSaveChecks());
    EXPECT_FALSE(text.isEmpty());
    EXPECT_FALSE(HasJapanese(text)) << text.toStdString();
    keeper->Finish();
    mainWindow->Detach();
    QFile::remove(file->path());
    QFile::remove(file->path() + ".bad");
  }
}

// A game saved by version 1 (its chronicle kept as Japanese words) resumed
// in English: every line of its chronicle in English, in the window too.
TEST_F(EnglishWindows, AnOldSavedGamesChronicleReadsInEnglish) {
  QFile old(QStringLiteral(TARNEL_OLD_SAVE));
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  const QByteArray bytes = old.readAll();
  ASSERT_TRUE(bytes.startsWith("tarnel-save 1\n"));
  {
    QFile f(file->path());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  Build(std::make_unique<SeededRandom>(11));
  game->SetWording(EditionWording());
  LordSelection lordSelection;
  ASSERT_TRUE(BeginGame(*game, lordSelection, *file, *keeper, GameSaveChecks(),
                        Beginning::ResumeWithoutAsking));
  mainWindow->show();
  SendKey(mainWindow.get(), Qt::Key_L, Qt::ControlModifier);  // the chronicle shown
  ASSERT_GT(mainWindow->list1()->count(), 20);
  EXPECT_EQ(mainWindow->list1()->item(1)->text(), "Liu Bei took Yong'an");
  Walk(mainWindow.get());
  mainWindow->Detach();
}

// The splash and the lord selection, looked at while they are on screen.
TEST_F(EnglishWindows, TheSplashAndTheLordSelectionSpeakEnglish) {
  SetPace(Pace::Fastest);  // the splash's two seconds in half a second
  Splash splash;
  bool splashSeen = false;
  splash.RunSplash([&] {
    Walk(&splash);
    splashSeen = true;
  });
  SetPace(Pace::Standard);
  EXPECT_TRUE(splashSeen);
  LordSelection selection;
  QObject::connect(&selection, &ModalWindow::opened, &selection, [&] {
    Walk(&selection);
    Click(selection.label2(1));
  });
  EXPECT_EQ(selection.Select({QImage(), QImage(), QImage()}), 1);
  EXPECT_GT(walked, 10);
}

}  // namespace
}  // namespace tarnel::ui::testing
