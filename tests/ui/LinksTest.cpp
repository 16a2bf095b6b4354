// The two link pictures: a page that cannot be opened says so in the
// message window, whenever the opener gives up, and never over another window.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "MainWindowFixture.h"
#include "ui/DocumentOpener.h"
#include "ui/Edition.h"

namespace tarnel::ui::testing {
namespace {

// The edition a test asks for, and back to the texts as written after it.
struct EditionForTest {
  explicit EditionForTest(Language language) { UseEdition(language); }
  ~EditionForTest() { ClearEdition(); }
};

// Runs until every opener started so far has ended.
void WaitForOpeners() {
  RunUntil([] {
    for (QProcess* p : qApp->findChildren<QProcess*>())
      if (p->state() != QProcess::NotRunning) return false;
    return true;
  });
}

// An opener program that notes its arguments and ends with the given code,
// as xdg-open does.
QString FakeOpener(const QTemporaryDir& dir, int exitCode) {
  const QString path = dir.filePath(QStringLiteral("opener%1").arg(exitCode));
  QFile script(path);
  EXPECT_TRUE(script.open(QIODevice::WriteOnly));
  script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '%1'\nexit %2\n")
                   .arg(dir.filePath("arguments"))
                   .arg(exitCode)
                   .toUtf8());
  script.close();
  script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  return path;
}

TEST(Links, TheOpenerIsGivenTheFileAsOneArgumentAndItsExitCodeIsHeard) {
  const QTemporaryDir dir;
  // A page name a shell would split and run: the opener must get it whole.
  const QString page = dir.filePath(QStringLiteral("説明 書;$(touch pwned).htm"));
  QFile(page).open(QIODevice::WriteOnly);
  struct Case {
    int exitCode;
    QString reason;  // empty: opened
  };
  const std::vector<Case> cases{{0, {}},
                                {2, QStringLiteral("ページのファイルがありません。")},
                                {3, QStringLiteral("開くプログラムが見つかりません。")},
                                {4, QStringLiteral("開くプログラムが失敗しました。")},
                                {1, QStringLiteral("開くプログラムが失敗しました（1）。")}};
  for (const Case& c : cases) {
    std::vector<QString> reasons;
    OpenDocumentWith(FakeOpener(dir, c.exitCode), page,
                     [&](const QString& reason) { reasons.push_back(reason); });
    WaitForOpeners();
    EXPECT_EQ(reasons, c.reason.isEmpty() ? std::vector<QString>{} : std::vector<QString>{c.reason})
        << c.exitCode;
    QFile arguments(dir.filePath("arguments"));
    ASSERT_TRUE(arguments.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(arguments.readAll()),
              "1\n" + QUrl::fromLocalFile(page).toString() + "\n");
  }
  EXPECT_FALSE(QFile::exists(QDir::current().filePath("pwned")));
  EXPECT_FALSE(QFile::exists(dir.filePath("pwned")));
}

TEST(Links, AMissingPageOrOpenerIsReportedWithoutWaiting) {
  const QTemporaryDir dir;
  std::vector<QString> reasons;
  auto note = [&](const QString& reason) { reasons.push_back(reason); };
  OpenDocumentWith(FakeOpener(dir, 0), dir.filePath("nothing.htm"), note);
  EXPECT_EQ(reasons, std::vector<QString>{QStringLiteral("ページのファイルがありません。")});
  EXPECT_FALSE(QFile::exists(dir.filePath("arguments")));  // the opener never ran

  const QString page = dir.filePath("page.htm");
  QFile(page).open(QIODevice::WriteOnly);
  OpenDocumentWith(dir.filePath("no-such-opener"), page, note);
  WaitForOpeners();
  ASSERT_EQ(reasons.size(), 2u);
  EXPECT_EQ(reasons[1], QStringLiteral("開くプログラムを起動できません。"));
}

// Each edition opens its own page; English falls back to the Japanese page
// only when its own is not there at all (anything else in its place is
// refused by the opener, as in Japanese).
TEST(Links, EachEditionChoosesItsOwnPageAndEnglishFallsBackToJapanese) {
  const struct {
    const char* what;
    Language language;
    std::vector<const char*> files;  // a name ending in / is a folder
    const char* opened;
    const char* missing;
  } cases[] = {
      {"Japanese", Language::Japanese, {"vorak.htm", "vorak-en.htm"}, "vorak.htm", ""},
      {"Japanese, no pages", Language::Japanese, {}, "vorak.htm", ""},
      {"English", Language::English, {"vorak.htm", "vorak-en.htm"}, "vorak-en.htm", ""},
      {"English page missing", Language::English, {"vorak.htm"}, "vorak.htm", "vorak-en.htm"},
      {"no pages", Language::English, {}, "vorak-en.htm", ""},
      {"English page a folder",
       Language::English,
       {"vorak.htm", "vorak-en.htm/"},
       "vorak-en.htm",
       ""},
      {"Japanese page a folder", Language::English, {"vorak.htm/"}, "vorak-en.htm", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QTemporaryDir dir;
    const QDir folder(dir.path());
    for (QString file : c.files) {
      if (file.endsWith('/'))
        ASSERT_TRUE(folder.mkdir(file.chopped(1)));
      else
        ASSERT_TRUE(QFile(folder.filePath(file)).open(QIODevice::WriteOnly));
    }
    const EditionForTest edition(c.language);
    const ChosenPage page = ChoosePage(folder, QStringLiteral("vorak.htm"));
    EXPECT_EQ(page.path, folder.filePath(c.opened));
    EXPECT_EQ(page.missing, *c.missing ? folder.filePath(c.missing) : QString());
  }
}

TEST_F(MainWindowTest, AMissingEnglishPageOpensTheJapaneseOneAndSaysSo) {
  const EditionForTest edition(Language::English);
  StartAsLordOneOnItsTurn();
  const QTemporaryDir pages;
  ASSERT_TRUE(QFile(pages.filePath("kelto.htm")).open(QIODevice::WriteOnly));
  mainWindow->SetPageFolder(pages.path());
  onMessage = [&] { messageWindow->command1()->click(); };
  Click(mainWindow->findChild<QWidget*>("Image1_1"));
  EXPECT_EQ(opened, std::vector<QString>{pages.filePath("kelto.htm")});
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "The English page is missing; the Japanese page was opened instead.\n" +
                             pages.filePath("kelto-en.htm"));
  EXPECT_EQ(MovedProvinces(), 1);  // the player's turn goes on
}

TEST_F(MainWindowTest, APageThatDoesNotOpenIsReportedInTheMessageWindow) {
  StartAsLordOneOnItsTurn();
  mainWindow->SetDocumentOpener([](const QString&, OpenFailed failed) {
    failed(QStringLiteral("開くプログラムが見つかりません。"));
  });
  bool waitsForOk = false;
  onMessage = [&] {
    waitsForOk = !messageWindow->timer1().isActive();
    messageWindow->command1()->click();
  };
  QWidget* help = mainWindow->findChild<QWidget*>("Image1_0");
  Click(help);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].startsWith(
      QStringLiteral("ページを開けませんでした。\n開くプログラムが見つかりません。\n")));
  EXPECT_TRUE(messages[0].endsWith(QStringLiteral("/vorak.htm")));
  EXPECT_TRUE(waitsForOk);
  EXPECT_EQ(MovedProvinces(), 1);  // the player's turn goes on
}

// The opener may give up at any moment: while a message of the game is on
// screen the notice waits for it, and the game's message keeps its text.
TEST_F(MainWindowTest, ALateFailureWaitsForTheOpenMessage) {
  StartAsLordOneOnItsTurn();
  OpenFailed giveUp;
  mainWindow->SetDocumentOpener([&](const QString&, OpenFailed failed) { giveUp = failed; });
  Click(mainWindow->findChild<QWidget*>("Image1_1"));
  ASSERT_TRUE(giveUp);
  QString textWhenClosed;
  onMessage = [&] {
    if (messages.size() == 1) {
      giveUp(QStringLiteral("開くプログラムが失敗しました。"));
      textWhenClosed = messageWindow->labelMsg()->text();
    }
    messageWindow->command1()->click();
  };
  SendPress(mainWindow->command2(3), Qt::RightButton);  // the report of 許昌
  // A notice lost under the report would never come: give up after a while.
  QElapsedTimer clock;
  clock.start();
  RunUntil([&] { return messages.size() >= 2 || clock.hasExpired(20000); });
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(textWhenClosed, messages[0]);
  EXPECT_TRUE(messages[0].startsWith(QStringLiteral("許昌 (曹操領)")));
  EXPECT_TRUE(messages[1].startsWith(QStringLiteral("ページを開けませんでした。")));
  EXPECT_TRUE(messages[1].endsWith(QStringLiteral("/kelto.htm")));
}

// While the notice is on screen the computer waits, as for its own messages.
TEST_F(MainWindowTest, TheComputerWaitsWhileANoticeIsOnScreen) {
  Build(std::make_unique<SeededRandom>(3), {1, 300});
  mainWindow->SetDocumentOpener([](const QString&, OpenFailed failed) {
    failed(QStringLiteral("開くプログラムが見つかりません。"));
  });
  int ticksWhenShown = -1, ticksAfterWait = -1;
  bool timerActive = true;
  onMessage = [&] {
    if (messages.back().startsWith(QStringLiteral("ページを開けませんでした。"))) {
      ticksWhenShown = mainWindow->computerTicksDelivered();
      Spin(60);  // dozens of intervals of Timer1
      ticksAfterWait = mainWindow->computerTicksDelivered();
      timerActive = mainWindow->timer1().isActive();
    }
    messageWindow->command1()->click();
  };
  game->Start(kDemoPlayer - 1);
  mainWindow->show();
  RunUntil([&] { return mainWindow->computerTicksDelivered() > 2 || game->ended(); });
  Click(mainWindow->findChild<QWidget*>("Image1_0"));
  RunUntil([&] { return ticksWhenShown >= 0 || game->ended(); });
  ASSERT_GE(ticksWhenShown, 0);
  EXPECT_EQ(ticksAfterWait, ticksWhenShown);
  EXPECT_FALSE(timerActive);
  const int after = mainWindow->computerTicksDelivered();
  RunUntil([&] { return mainWindow->computerTicksDelivered() > after + 3 || game->ended(); });
  EXPECT_FALSE(game->ended());
}

}  // namespace
}  // namespace tarnel::ui::testing
