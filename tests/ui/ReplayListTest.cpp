// 記録を見る…: the kept replays listed newest first, what each button does,
// the keys, and a folder that is empty, missing or unreadable.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <unistd.h>

#include <functional>

#include "MainWindowFixture.h"
#include "platform/ReplayFolder.h"
#include "ui/Edition.h"
#include "ui/ReplayList.h"
#include "ui/Romanisation.h"
#include "ui/SaveTexts.h"
#include "ui/WindowReplay.h"

namespace tarnel::ui::testing {
namespace {

void SendEsc(QWidget& window) { SendKey(&window, Qt::Key_Escape, Qt::NoModifier); }

GameRecord ShortRecord() {
  GameRecord record;
  record.gameVersion = "test";
  record.random = "seed 7";
  record.lord = 1;
  return record;
}

class ReplayListTest : public ::testing::Test {
 protected:
  QTemporaryDir home;
  QString folder = home.filePath(QStringLiteral("replays"));

  // Keeps a replay stopped at `when`, as the game does at a game's end
  // (without years: as replays were named before they had them).
  void Keep(const QString& when, RecordEnd end, const std::string& lord, int firstYear = 0,
            int lastYear = 0, ReplayFolder::NameSpeller spell = {}) {
    ReplayFolder shelf(
        folder,
        [when] { return QDateTime::fromString(when, QStringLiteral("yyyy-MM-dd HH:mm:ss")); },
        std::move(spell));
    GameRecord record = ShortRecord();
    record.end = end;
    ASSERT_TRUE(shelf.Keep(record, {lord, firstYear, lastYear}).ok);
  }

  // Opens the window on the folder and, once it is up, does `act` there.
  std::optional<ReplayChoice> AskWith(const std::function<void(ReplayListWindow&)>& act,
                                      bool playOn = true) {
    ReplayListWindow window;
    QObject::connect(&window, &ModalWindow::opened, &window,
                     [&] { QTimer::singleShot(0, &window, [&] { act(window); }); });
    last = {};
    const auto chosen = window.Ask(ListKeptReplays(ReplayFolder(folder)), playOn);
    return chosen;
  }
  struct Seen {
    QStringList rows;
    QString note;
    bool playOnEnabled = false;
  } last;
  void Look(ReplayListWindow& w) {
    for (int i = 0; i < w.list()->count(); ++i) last.rows << w.list()->item(i)->text();
    last.note = w.note()->isVisible() ? w.note()->text() : QString();
    last.playOnEnabled = w.playOnButton()->isEnabled();
  }
};

TEST_F(ReplayListTest, NewestFirstWithDateLordAndOutcome) {
  Keep(QStringLiteral("2026-12-01 09:00:00"), RecordEnd::Won, "曹操");
  Keep(QStringLiteral("2026-12-13 10:15:00"), RecordEnd::Abandoned, "孫権");
  Keep(QStringLiteral("2026-12-05 21:30:00"), RecordEnd::Fell, "劉備");
  const auto chosen = AskWith([&](ReplayListWindow& w) {
    Look(w);
    SendEsc(w);
  });
  EXPECT_FALSE(chosen);
  EXPECT_EQ(last.rows, (QStringList{QStringLiteral("2026/12/13 10:15　孫権　中断"),
                                    QStringLiteral("2026/12/05 21:30　劉備　滅亡"),
                                    QStringLiteral("2026/12/01 09:00　曹操　勝利")}));
  EXPECT_TRUE(last.note.isEmpty());
}

// The list tells each game's years and length; the English edition names
// its files in its own script, and each edition lists the other's files.
TEST_F(ReplayListTest, TheYearsAndTheLordInEitherEditionsNames) {
  const auto romanised = [](const std::string& name) {
    return QString::fromStdString(RomanisedName(name));
  };
  Keep(QStringLiteral("2026-12-01 09:00:00"), RecordEnd::Won, "曹操", 210, 231);
  Keep(QStringLiteral("2026-12-02 09:00:00"), RecordEnd::Lost, "劉備", 210, 211, romanised);
  Keep(QStringLiteral("2026-12-03 09:00:00"), RecordEnd::Abandoned, "諸葛亮", 210, 210, romanised);
  EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name),
            (QStringList{"20261201-090000-曹操-210-231-won.txt",
                         "20261202-090000-Liu_Bei-210-211-lost.txt",
                         "20261203-090000-Zhuge_Liang-210-210-abandoned.txt"}));
  AskWith([&](ReplayListWindow& w) {
    Look(w);
    SendEsc(w);
  });
  EXPECT_EQ(last.rows, (QStringList{"2026/12/03 09:00　Zhuge Liang　210年（1年未満）　中断",
                                    "2026/12/02 09:00　Liu Bei　210～211年（1年間）　敗北",
                                    "2026/12/01 09:00　曹操　210～231年（21年間）　勝利"}));
  EXPECT_EQ(ReplayTitle(QDir(folder).filePath("20261201-090000-曹操-210-231-won.txt"), "曹操"),
            "Tarnel - 記録再生：曹操 210～231年");
  EXPECT_EQ(ReplayTitle(QStringLiteral("/tmp/my-record.txt"), "孫権"),
            "Tarnel - 記録再生：孫権 210年から");
  ASSERT_TRUE(UseEdition(Language::English));
  last = {};
  AskWith([&](ReplayListWindow& w) {
    Look(w);
    SendEsc(w);
  });
  ClearEdition();
  EXPECT_EQ(last.rows,
            (QStringList{"2026/12/03 09:00   Zhuge Liang   210 (under a year)   abandoned",
                         "2026/12/02 09:00   Liu Bei   210–211 (1 year)   lost",
                         "2026/12/01 09:00   Cao Cao   210–231 (21 years)   won"}));
}

TEST_F(ReplayListTest, TheKeysChooseAndWatchAndOnlyAnAbandonedGameIsPlayedOn) {
  Keep(QStringLiteral("2026-12-01 09:00:00"), RecordEnd::Won, "曹操");
  Keep(QStringLiteral("2026-12-13 10:15:00"), RecordEnd::Abandoned, "孫権");
  const QStringList names = QDir(folder).entryList(QDir::Files, QDir::Name);
  ASSERT_EQ(names.size(), 2);

  // The newest, abandoned, is chosen first: it may be played on.
  auto chosen = AskWith([&](ReplayListWindow& w) {
    Look(w);
    w.playOnButton()->click();
  });
  ASSERT_TRUE(chosen);
  EXPECT_TRUE(last.playOnEnabled);
  EXPECT_EQ(chosen->action, ReplayAction::PlayOn);
  EXPECT_EQ(QFileInfo(chosen->path).fileName(), names[1]);

  // Down to the won game, Enter watches it; 続きから遊ぶ is greyed there.
  chosen = AskWith([&](ReplayListWindow& w) {
    SendKey(w.list(), Qt::Key_Down, Qt::NoModifier);
    last.playOnEnabled = w.playOnButton()->isEnabled();
    SendKey(w.list(), Qt::Key_Return, Qt::NoModifier);
  });
  ASSERT_TRUE(chosen);
  EXPECT_FALSE(last.playOnEnabled);
  EXPECT_EQ(chosen->action, ReplayAction::Watch);
  EXPECT_EQ(QFileInfo(chosen->path).fileName(), names[0]);

  // A copy that cannot go on with a game greys it for every record.
  chosen = AskWith(
      [&](ReplayListWindow& w) {
        Look(w);
        w.closeButton()->click();
      },
      false);
  EXPECT_FALSE(chosen);
  EXPECT_FALSE(last.playOnEnabled);
}

TEST_F(ReplayListTest, AnEmptyMissingOrUnreadableFolderIsSaidInTheWindow) {
  struct Case {
    const char* name;
    std::function<void(const QString&)> make;
    const char* said;
  };
  const std::vector<Case> cases = {
      {"missing", [](const QString&) {}, "記録はまだありません。"},
      {"empty", [](const QString& f) { QDir().mkpath(f); }, "記録はまだありません。"},
      {"a file in its place",
       [](const QString& f) {
         QFile file(f);
         ASSERT_TRUE(file.open(QIODevice::WriteOnly));
       },
       "記録のフォルダを読めません。"},
      {"not readable",
       [](const QString& f) {
         QDir().mkpath(f);
         QFile::setPermissions(f, QFileDevice::WriteOwner);
       },
       "記録のフォルダを読めません。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QDir(folder).removeRecursively();
    QFile::remove(folder);
    c.make(folder);
    // Root reads every folder: that case proves nothing then.
    if (std::string(c.name) == "not readable" && ::geteuid() == 0) continue;
    const auto chosen = AskWith([&](ReplayListWindow& w) {
      Look(w);
      EXPECT_FALSE(w.watchButton()->isEnabled());
      SendKey(&w, Qt::Key_Return, Qt::NoModifier);  // nothing to watch: Enter closes
      if (w.isOpen()) SendEsc(w);
    });
    EXPECT_FALSE(chosen);
    EXPECT_TRUE(last.rows.isEmpty());
    EXPECT_TRUE(last.note.startsWith(QString::fromUtf8(c.said))) << last.note.toStdString();
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }
}

// A file in the folder's place: the replay is not kept, and that is said.
TEST_F(ReplayListTest, AFileInTheFoldersPlaceRefusesTheReplayAtOnce) {
  QFile file(folder);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  GameRecord record = ShortRecord();
  record.end = RecordEnd::Abandoned;
  const WriteResult kept = ReplayFolder(folder).Keep(record, {"曹操", 210, 212});
  EXPECT_FALSE(kept.ok);
  EXPECT_FALSE(kept.error.empty());
  EXPECT_TRUE(QFileInfo(folder).isFile());
}

TEST_F(ReplayListTest, OnlyTheNewestFiftyAreKept) {
  for (int i = 0; i < kKeptReplays + 3; ++i)
    Keep(QStringLiteral("2026-12-01 09:%1:00").arg(i % 60, 2, 10, QLatin1Char('0')),
         RecordEnd::Lost, "曹操");
  const std::vector<KeptReplay> kept = ReplayFolder(folder).List();
  ASSERT_EQ(kept.size(), std::size_t(kKeptReplays));
  EXPECT_EQ(kept.front().when.time().minute(), kKeptReplays + 2);
  EXPECT_EQ(kept.back().when.time().minute(), 3);
  // What is kept reads back as the record it was.
  const LoadedRecord loaded = LoadRecordFile(kept.front().path, {});
  ASSERT_TRUE(loaded.record) << loaded.reason;
  EXPECT_EQ(loaded.record->end, RecordEnd::Lost);
  EXPECT_EQ(loaded.record->random, "seed 7");
}

// Pruning goes by when the replays were written: fifty whose names say 2099
// do not make every new replay vanish as it is written; the one that goes
// is the oldest written, and it is named. An abandoned game offered twice
// is kept once.
TEST_F(ReplayListTest, PruningGoesByWhenWrittenAndNeverTakesTheNewOne) {
  for (int i = 0; i < kKeptReplays; ++i) {
    Keep(QStringLiteral("2099-01-01 00:%1:00").arg(i, 2, 10, QLatin1Char('0')), RecordEnd::Lost,
         "曹操");
    // The first written is the oldest, whatever the names say.
    QFile written(ReplayFolder(folder).List().front().path);
    ASSERT_TRUE(written.open(QIODevice::ReadWrite));
    written.setFileTime(QDateTime::currentDateTime().addSecs(i - kKeptReplays),
                        QFileDevice::FileModificationTime);
  }
  ReplayFolder shelf(
      folder, [] { return QDateTime::fromString("2026-12-13 10:00:00", "yyyy-MM-dd HH:mm:ss"); });
  GameRecord record = ShortRecord();
  record.end = RecordEnd::Won;
  const WriteResult kept = shelf.Keep(record, ReplayLabel{"劉備"});
  ASSERT_TRUE(kept.ok) << kept.error;
  EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(kept.path)));
  ASSERT_EQ(shelf.lastRemoved().size(), 1);
  EXPECT_TRUE(shelf.lastRemoved().front().contains("20990101-000000"))
      << shelf.lastRemoved().front().toStdString();
  EXPECT_EQ(ReplayFolder(folder).List().size(), std::size_t(kKeptReplays));

  record.end = RecordEnd::Abandoned;
  const WriteResult first = shelf.Keep(record, ReplayLabel{"劉備"});
  const WriteResult again = shelf.Keep(record, ReplayLabel{"劉備"});
  ASSERT_TRUE(first.ok && again.ok);
  EXPECT_EQ(first.path, again.path);
}

// A record that cannot be read or played is told in the edition's own
// words: the Japanese windows name the problem in Japanese (the rules'
// English detail stays out of them); the English ones add that detail.
TEST(RecordRefusalTexts, TheEditionsWordsAndTheEnglishDetailOnlyInEnglish) {
  const ReplayRefusal refusal{
      7, "turn 12 is over: the game is at turn 14", {}, RecordProblem::OtherCourse};
  LoadedRecord damaged;
  damaged.line = 5;
  damaged.reason = "a command is one number 1..8, not \"9\"";
  damaged.problem = RecordProblem::BadLine;
  LoadedRecord badSave;
  badSave.line = 3;
  badSave.reason = "the key due is \"timer\"";
  badSave.saveProblem = SaveProblem{SaveProblem::Kind::WrongKey, {"timer", "panel"}};

  const QString japanese = CannotPlayOnText(refusal);
  EXPECT_EQ(
      japanese,
      QStringLiteral("この記録の続きから遊べません。\n7 行目：ゲームが記録のとおりに進みません。"));
  EXPECT_TRUE(UnreadableRecordText("/r/a.txt", damaged)
                  .endsWith(QStringLiteral("\n5 行目：Tarnel が書く記録の行ではありません。")));
  EXPECT_TRUE(UnreadableRecordText("/r/s.txt", badSave)
                  .endsWith(QStringLiteral(
                      "3 行目：「timer」の行があるべきところに「panel」があります。")));
  for (int p = int(RecordProblem::NotARecord); p <= int(RecordProblem::Over); ++p) {
    const QString text = RecordProblemText(RecordProblem(p), "the rules' English");
    EXPECT_TRUE(HasJapaneseScript(text)) << text.toStdString();
    EXPECT_FALSE(text.contains("English")) << text.toStdString();
  }
  // A file's own error is already in the player's words.
  EXPECT_EQ(RecordProblemText(RecordProblem::None, "ファイルがありません。"),
            QStringLiteral("ファイルがありません。"));

  ASSERT_TRUE(UseEdition(Language::English));
  const QString english = CannotPlayOnText(refusal);
  const QString unreadable = UnreadableRecordText("/r/a.txt", damaged);
  QStringList all{english, unreadable};
  for (int p = int(RecordProblem::NotARecord); p <= int(RecordProblem::Over); ++p)
    all << RecordProblemText(RecordProblem(p), "the detail");
  ClearEdition();
  EXPECT_TRUE(english.endsWith(
      "The game does not go as the record says. (turn 12 is over: the game is at turn 14)"))
      << english.toStdString();
  EXPECT_TRUE(
      unreadable.endsWith("This line is not one Tarnel writes in a record. (a command is "
                          "one number 1..8, not \"9\")"))
      << unreadable.toStdString();
  for (const QString& text : all) {
    EXPECT_FALSE(HasJapaneseScript(text)) << text.toStdString();
    EXPECT_TRUE(text.contains(')')) << text.toStdString();
  }
}

}  // namespace
}  // namespace tarnel::ui::testing
