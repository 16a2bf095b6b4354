// The saved game through the real windows: closed on the player's turn, in
// the chooser or in a battle, and started again; the question at start-up
// answered はい or いいえ; a won game leaves no save behind.

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QTemporaryDir>

#include <sstream>

#include <sys/stat.h>

#include "KeptGameFixture.h"
#include "ui/LordSelection.h"
#include "ui/SaveFailureNotices.h"
#include "ui/SaveTexts.h"
#include "ui/SavedGameStart.h"

namespace tarnel::ui::testing {
namespace {

using tarnel::testing::DrawFor;
using tarnel::testing::ScriptedRandom;

// Everything the main window shows, to compare two windows by.
struct WindowLook {
  QImage map;
  QPoint marker;
  QStringList tooltips, labels;
  QImage lordFace;
  // The battle panel: captions and their colours, bars, portraits.
  QStringList battleTexts;
  std::vector<QColor> battleColors;
  std::vector<int> bars;
  std::vector<QImage> battleFaces;
  std::array<bool, 8> buttons{};
  QStringList chronicle;
  bool chronicleShown = false;
  int selectedLine = -1;
  bool computerTimer = false;

  static WindowLook Of(const MainWindow& form) {
    WindowLook look;
    look.map = form.map().image();
    look.marker = form.shapeTrg()->pos();
    for (int i = 0; i < kProvinces; ++i) look.tooltips << form.command2(i)->toolTip();
    for (const char* name : {"Label7", "Label8", "Label11", "Label12", "Label9_0", "Label9_1",
                             "Label9_2", "Label9_3", "Label9_4", "Label9_5", "Label9_6"})
      look.labels << form.findChild<QLabel*>(name)->text();
    look.lordFace = form.findChild<PortraitLabel*>("ImageK_0")->image();
    for (const char* name : {"Label2", "Label3", "LabelKUNI"}) {
      const QLabel* label = form.findChild<QLabel*>(name);
      look.battleTexts << label->text();
      look.battleColors.push_back(label->palette().color(QPalette::WindowText));
    }
    for (const char* name : {"Shape1", "Shape2"}) {
      const ShapeWidget* bar = form.findChild<ShapeWidget*>(name);
      look.bars.push_back(bar->width());
      look.battleColors.push_back(bar->fill().value_or(QColor()));
    }
    for (const char* name : {"ImageK_2", "ImageK_3"})
      look.battleFaces.push_back(form.findChild<PortraitLabel*>(name)->image());
    for (int k = 0; k < 8; ++k) look.buttons[std::size_t(k)] = form.command1(k)->isEnabled();
    for (int i = 0; i < form.list1()->count(); ++i) look.chronicle << form.list1()->item(i)->text();
    look.chronicleShown = form.list1()->isVisibleTo(&form);
    look.selectedLine = form.list1()->currentRow();
    look.computerTimer = form.timer1().isActive();
    return look;
  }
  friend bool operator==(const WindowLook&, const WindowLook&) = default;
};

std::string Describe(const Game& game) { return WriteSavedGame(game.Capture()); }

// Answers the first system box of that name with `answer`, keeping its text.
void AnswerBox(const QString& name, QMessageBox::StandardButton answer, QString* text) {
  auto* poll = new QTimer(qApp);
  poll->setInterval(1);
  QObject::connect(poll, &QTimer::timeout, poll, [poll, name, answer, text] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(w);
      if (box && box->objectName() == name && box->isVisible()) {
        if (text) *text = box->text();
        box->button(answer)->click();
        poll->deleteLater();
        return;
      }
    }
  });
  poll->start();
}

class ResumeWindows : public KeptGameTest {
 protected:
  std::unique_ptr<LordSelection> lordSelection;
  QString question;

  void Build(std::unique_ptr<RandomSource> source, MainWindowTiming timing = {1, 300}) {
    KeptGameTest::Build(std::move(source), timing);
    lordSelection = std::make_unique<LordSelection>();
  }

  // The program ends and its windows go; what was handed to the disk is on it.
  void EndProgram() {
    keeper->Finish();
    mainWindow->Detach();
    game.reset();
    view.reset();
    messageWindow.reset();
    personChooser.reset();
    lordSelection.reset();
    mainWindow.reset();
    onMessage = nullptr;
    onChooser = nullptr;
  }

  // A game of lord 1 kept in the file, played (the player letting his turns
  // pass) until `stop` holds.
  void PlayKeptGame(std::uint64_t seed, const std::function<bool()>& stop) {
    Build(std::make_unique<SeededRandom>(seed));
    game->KeepSavedGameIn(keeper.get());
    game->Start(0);
    mainWindow->show();
    RunUntil([&] {
      if (stop() || game->ended()) return true;
      if (mainWindow->command1(7)->isEnabled()) mainWindow->command1(7)->click();
      return false;
    });
    ASSERT_FALSE(game->ended());
  }

  bool PlayersTurn() const {
    return game->world().currentLord == game->world().playerLord &&
           mainWindow->command1(7)->isEnabled();
  }

  // The program starts again with other draws and the question is answered.
  bool StartAgain(QMessageBox::StandardButton answer) {
    EndProgram();
    Build(std::make_unique<SeededRandom>(987654321));
    AnswerBox("ResumeQuestion", answer, &question);
    const bool began = BeginGame(*game, *lordSelection, *file, *keeper, GameSaveChecks());
    mainWindow->show();
    return began;
  }

  QByteArray FileBytes() {
    keeper->Finish();
    QFile f(file->path());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
};

TEST_F(ResumeWindows, ClosedOnThePlayersTurnYesBringsBackTheSameGameAndWindow) {
  PlayKeptGame(3, [&] { return game->turnsBegun() >= 60 && PlayersTurn(); });
  SendKey(mainWindow.get(), Qt::Key_L, Qt::ControlModifier);  // the chronicle shown
  const WindowLook before = WindowLook::Of(*mainWindow);
  const std::string world = Describe(*game);
  const long long turn = game->turnsBegun();
  const WorldState& w = game->world();
  const QString which =
      QStringLiteral("%1年 %2　曹操")
          .arg(w.year)
          .arg(QString::fromUtf8(std::string("秋冬春夏").substr(3 * (w.season - 1), 3)));
  mainWindow->close();

  ASSERT_TRUE(StartAgain(QMessageBox::Yes));
  EXPECT_EQ(question, "前回の続きから遊びますか？\n" + which);
  EXPECT_EQ(Describe(*game), world);
  const WindowLook after = WindowLook::Of(*mainWindow);
  EXPECT_EQ(after.battleTexts, before.battleTexts);
  EXPECT_EQ(after.bars, before.bars);
  EXPECT_TRUE(after == before);
  EXPECT_TRUE(before.chronicleShown);
  EXPECT_FALSE(before.battleTexts[1].isEmpty()) << "a battle was fought before the window closed";
  // It waits for the player, who plays on.
  EXPECT_FALSE(mainWindow->timer1().isActive());
  mainWindow->command1(7)->click();
  EXPECT_EQ(game->turnsBegun(), turn + 1);
}

TEST_F(ResumeWindows, ClosedInTheChooserOrInABattleItResumesAtTheStartOfThatTurn) {
  // The chooser of 領内視察, on the player's turn.
  PlayKeptGame(3, [&] { return game->turnsBegun() >= 30 && PlayersTurn(); });
  const WindowLook atTurnStart = WindowLook::Of(*mainWindow);
  const std::string world = Describe(*game);
  onChooser = [&] { mainWindow->close(); };
  mainWindow->command1(6)->click();
  ASSERT_TRUE(game->ended());
  ASSERT_TRUE(StartAgain(QMessageBox::Yes));
  EXPECT_EQ(Describe(*game), world);
  EXPECT_TRUE(WindowLook::Of(*mainWindow) == atTurnStart);
  EndProgram();

  // A computer lord's march on screen: its message is up when the window closes.
  std::string battleTurnStart;
  long long battleTurn = 0;
  file->Remove();
  Build(std::make_unique<SeededRandom>(3));
  game->KeepSavedGameIn(keeper.get());
  onMessage = [&] {
    const bool march = messages.back().contains(QStringLiteral("に攻め込みました"));
    if (battleTurn == 0 && march && !PlayersTurn() && game->turnsBegun() > 20) {
      battleTurnStart = WriteSavedGame(*game->snapshot());
      battleTurn = game->turnsBegun();
      mainWindow->close();
      return;
    }
    messageWindow->command1()->click();
  };
  game->Start(0);
  mainWindow->show();
  RunUntil([&] {
    if (game->ended()) return true;
    if (mainWindow->command1(7)->isEnabled()) mainWindow->command1(7)->click();
    return false;
  });
  ASSERT_GT(battleTurn, 0);
  EXPECT_EQ(FileBytes().toStdString(), battleTurnStart);
  ASSERT_TRUE(StartAgain(QMessageBox::Yes));
  EXPECT_EQ(Describe(*game), battleTurnStart);
  EXPECT_EQ(game->turnsBegun(), battleTurn);
  // The computer's turn goes on by its timer, and the march comes again.
  messages.clear();
  RunUntil([&] { return !messages.empty() || game->ended(); });
  ASSERT_FALSE(messages.empty());
  EXPECT_TRUE(messages[0].contains(QStringLiteral("に攻め込みました")))
      << messages[0].toStdString();
}

TEST_F(ResumeWindows, NoShowsTheLordSelectionAndTheOldSaveStaysUntilTheNewGameSaves) {
  PlayKeptGame(3, [&] { return game->turnsBegun() >= 40 && PlayersTurn(); });
  mainWindow->close();
  const QByteArray old = FileBytes();
  ASSERT_FALSE(old.isEmpty());

  EndProgram();
  Build(std::make_unique<SeededRandom>(11));
  AnswerBox("ResumeQuestion", QMessageBox::No, &question);
  QByteArray duringSelection;
  QObject::connect(lordSelection.get(), &ModalWindow::opened, lordSelection.get(), [&] {
    duringSelection = FileBytes();
    Click(lordSelection->label2(1));  // 劉備
  });
  ASSERT_TRUE(BeginGame(*game, *lordSelection, *file, *keeper, GameSaveChecks()));
  EXPECT_TRUE(question.startsWith("前回の続きから遊びますか？\n"));
  EXPECT_EQ(duringSelection, old);
  EXPECT_EQ(game->world().playerLord, 2);
  EXPECT_EQ(game->turnsBegun(), 1);
  keeper->Finish();
  const SaveReadResult fresh = file->Read(GameSaveChecks());
  ASSERT_TRUE(fresh.game);
  EXPECT_EQ(fresh.game->world.playerLord, 2) << "the new game's first turn replaced the old save";
}

TEST_F(ResumeWindows, AFileThatCannotBePlayedIsNamedMovedAsideAndANewGameBegins) {
  {
    QFile f(file->path());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("tarnel-save 1\ncalendar 209 3\n");
  }
  Build(std::make_unique<SeededRandom>(11));
  QString notice;
  AnswerBox("UnreadableSave", QMessageBox::Ok, &notice);
  bool selectionShown = false;
  QObject::connect(lordSelection.get(), &ModalWindow::opened, lordSelection.get(), [&] {
    selectionShown = true;
    Click(lordSelection->label2(0));
  });
  ASSERT_TRUE(BeginGame(*game, *lordSelection, *file, *keeper, GameSaveChecks()));
  EXPECT_TRUE(selectionShown);
  EXPECT_TRUE(notice.contains(file->path())) << notice.toStdString();
  EXPECT_TRUE(notice.contains(QStringLiteral("3 行目：ファイルが途中で切れています。")))
      << notice.toStdString();
  EXPECT_TRUE(notice.contains(file->path() + ".bad")) << notice.toStdString();
  QFile bad(file->path() + ".bad");
  ASSERT_TRUE(bad.open(QIODevice::ReadOnly));
  EXPECT_EQ(bad.readAll(), QByteArray("tarnel-save 1\ncalendar 209 3\n"));
  EXPECT_EQ(game->world().playerLord, 1);
}

// A pipe where the save should be would block a reader for ever: it is
// named, moved aside like any unplayable file, and never opened.
TEST_F(ResumeWindows, APipeInPlaceOfTheSaveNeverBlocksTheStart) {
  ASSERT_EQ(mkfifo(file->path().toLocal8Bit().constData(), 0600), 0);
  Build(std::make_unique<SeededRandom>(11));
  QString notice;
  AnswerBox("UnreadableSave", QMessageBox::Ok, &notice);
  QObject::connect(lordSelection.get(), &ModalWindow::opened, lordSelection.get(),
                   [&] { Click(lordSelection->label2(2)); });
  ASSERT_TRUE(BeginGame(*game, *lordSelection, *file, *keeper, GameSaveChecks()));
  EXPECT_TRUE(notice.startsWith(QStringLiteral("前回の続きを読み込めませんでした。\n")))
      << notice.toStdString();
  EXPECT_TRUE(QFileInfo(file->path() + ".bad").isFile() == false &&
              QFileInfo::exists(file->path() + ".bad"));
  EXPECT_EQ(game->world().playerLord, 3);
  keeper->Finish();
  EXPECT_TRUE(file->exists()) << "the new game's first turn saved in its place";
}

TEST_F(ResumeWindows, ASaveThatCannotBeWrittenIsToldOnceAndTheGameGoesOn) {
  // The data folder would have to be made inside a plain file.
  QFile plain(dir.filePath("plain"));
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.close();
  UseFile(dir.filePath("plain/tarnel/tarnel-save.txt"));
  bool waitedForOk = false;
  int told = 0;
  Build(std::make_unique<SeededRandom>(3));
  onMessage = [&] {
    if (messages.back().startsWith(QStringLiteral("ゲームの続きを保存できませんでした。\n"))) {
      ++told;
      waitedForOk = !messageWindow->timer1().isActive();
    }
    messageWindow->command1()->click();
  };
  game->KeepSavedGameIn(keeper.get());
  game->Start(0);
  mainWindow->show();
  RunUntil([&] {
    if (game->ended() || game->turnsBegun() >= 80) return true;
    if (mainWindow->command1(7)->isEnabled()) mainWindow->command1(7)->click();
    return false;
  });
  EXPECT_EQ(told, 1);
  EXPECT_TRUE(waitedForOk);
  EXPECT_FALSE(game->ended());
  EXPECT_GE(game->turnsBegun(), 80);
}

// A save of a newer Tarnel is never moved aside as damaged: it stays as it
// is, and only the player's yes lets the new game's saves replace it.
TEST_F(ResumeWindows, ANewerSaveStaysUntouchedUnlessThePlayerLetsANewGameReplaceIt) {
  const QByteArray newer = "tarnel-save 4\nsomething this version cannot know\n";
  for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
    {
      QFile f(file->path());
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(newer);
    }
    Build(std::make_unique<SeededRandom>(11));
    QString asked;
    AnswerBox("NewerSave", answer, &asked);
    bool selectionShown = false;
    QObject::connect(lordSelection.get(), &ModalWindow::opened, lordSelection.get(), [&] {
      selectionShown = true;
      Click(lordSelection->label2(0));
    });
    const bool began = BeginGame(*game, *lordSelection, *file, *keeper, GameSaveChecks());
    EXPECT_TRUE(asked.contains(QStringLiteral("新しい版の Tarnel"))) << asked.toStdString();
    EXPECT_TRUE(asked.contains(file->path())) << asked.toStdString();
    EXPECT_FALSE(QFileInfo::exists(file->path() + ".bad"));
    if (answer == QMessageBox::No) {
      EXPECT_FALSE(began) << "the program ends, the save kept";
      EXPECT_FALSE(selectionShown);
      EXPECT_EQ(FileBytes(), newer);
    } else {
      ASSERT_TRUE(began);
      EXPECT_TRUE(selectionShown);
      keeper->Finish();
      EXPECT_TRUE(file->Read(GameSaveChecks()).game) << "the new game's first turn replaced it";
    }
    EndProgram();
  }
}

// The reader's reasons reach the window in the player's language: every
// kind has its sentence, with its values, and no English of the reader's.
TEST(SaveProblemTexts, EveryKindIsSaidInJapaneseWithItsValues) {
  using Kind = SaveProblem::Kind;
  for (int k = int(Kind::Unreadable); k <= int(Kind::NamesNoProvince); ++k) {
    const QString text = SaveProblemText({Kind(k), {"v1", "v2", "v3"}});
    EXPECT_TRUE(text.endsWith(QStringLiteral("。")) || text == QStringLiteral("v1")) << k;
    EXPECT_FALSE(text.contains(QStringLiteral("%"))) << k;
  }
  EXPECT_EQ(SaveProblemText({Kind::WrongIndex, {"province", "4", "3"}}),
            QStringLiteral("「province」の番号が 4 です（3 のはずです）。"));
  EXPECT_EQ(SaveProblemText({Kind::NotANumber, {"%2"}}),
            QStringLiteral("「%2」は数ではありません。"));
  const SaveReadResult read = ReadSavedGame("tarnel-save 1\ncalendar 21x 1\n");
  EXPECT_EQ(SaveProblemText(read.problem), QStringLiteral("「21x」は数ではありません。"));
  EXPECT_EQ(read.reason, "\"21x\" is not a number") << "the simulator keeps English";
}

// A damaged file whose reason is huge (a name of megabytes) gives a notice
// of a few lines, at once.
TEST_F(ResumeWindows, TheUnreadableSaveNoticeIsBoundedWhateverTheReason) {
  const QString notice =
      UnreadableSaveText(file->path(), 12, QString(5'000'000, QChar(u'曹')), file->path() + ".bad");
  EXPECT_LT(notice.size(), 600);
  EXPECT_TRUE(notice.contains(QStringLiteral("12 行目：曹曹"))) << notice.left(80).toStdString();
  EXPECT_TRUE(notice.contains(QStringLiteral("…\n")));
  EXPECT_TRUE(notice.endsWith(QStringLiteral("新しいゲームを始めます。")));
}

// A save that fails while the game runs is told when it fails, not at the
// next save: the player may close the window before then.
TEST_F(ResumeWindows, AFailedSaveIsToldAtOnceOncePerReason) {
  QFile plain(dir.filePath("plain"));
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.close();
  UseFile(dir.filePath("plain/tarnel/tarnel-save.txt"));
  Build(std::make_unique<SeededRandom>(3));
  SaveFailureNotices notices(*keeper, *mainWindow);
  std::vector<int> toldAtTurn;
  onMessage = [&] {
    if (messages.back().startsWith(QStringLiteral("ゲームの続きを保存できませんでした。\n")))
      toldAtTurn.push_back(game->turnsBegun());
    messageWindow->command1()->click();
  };
  game->KeepSavedGameIn(keeper.get());
  game->Start(0);
  mainWindow->show();
  // The player sits on his first turn: nothing more is saved until he acts.
  RunUntil([&] { return !toldAtTurn.empty() || game->ended(); });
  ASSERT_EQ(toldAtTurn.size(), 1u);
  EXPECT_EQ(toldAtTurn[0], game->turnsBegun()) << "told before another turn began";
  EXPECT_TRUE(messages.back().contains(dir.filePath("plain/tarnel/tarnel-save.txt")));
  RunUntil([&] {
    if (game->ended() || game->turnsBegun() >= 60) return true;
    if (mainWindow->command1(7)->isEnabled()) mainWindow->command1(7)->click();
    return false;
  });
  EXPECT_EQ(toldAtTurn.size(), 1u) << "the same reason is not told again";
}

TEST_F(ResumeWindows, AWonGameRemovesTheSave) {
  std::vector<double> draws = {DrawFor(2), 0.0, 0.5, 0.5, 0.5, 0.5, 0.0, 0.0, 0.0};
  draws.resize(400, 0.0);
  Build(std::make_unique<ScriptedRandom>(draws));
  game->KeepSavedGameIn(keeper.get());
  game->Start(0);
  mainWindow->show();
  keeper->Finish();
  ASSERT_TRUE(file->exists());
  // 曹操 holds all but 長安 (3) and takes it with himself in command.
  for (ProvinceId p = 1; p <= kProvinces; ++p) game->world().province(p).owner = p == 3 ? 0 : 1;
  onChooser = [&] { Click(personChooser->label2(0)); };
  SendPress(mainWindow->command2(2), Qt::LeftButton);
  EXPECT_EQ(game->end(), GameEnd::Unified);
  keeper->Finish();
  EXPECT_FALSE(file->exists());
}

}  // namespace
}  // namespace tarnel::ui::testing
