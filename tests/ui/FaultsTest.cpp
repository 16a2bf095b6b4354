// Faults through the real windows: saves that cannot be written, and windows
// closed at awkward moments (a chooser, a message, a battle, a save failure).

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTemporaryDir>

#include <cstdio>
#include <sstream>

#ifdef TARNEL_HAS_XCB
#include <xcb/xcb.h>
#endif

#include "MainWindowFixture.h"
#include "platform/QtPlatform.h"
#include "support/FailingFolders.h"
#include "ui/CloseAfterModals.h"
#include "ui/LordSelection.h"

namespace tarnel::ui::testing {
namespace {

using tarnel::testing::DrawFor;
using tarnel::testing::FailingFolder;
using tarnel::testing::ScriptedRandom;

// Real files, with the clock stopped so the file names are known.
class FixedClockPlatform final : public QtPlatform {
 public:
  using QtPlatform::QtPlatform;
  LocalDateTime Now() override { return {2024, 5, 17, 14, 35}; }
};

constexpr const char* kChronicleFile = "P2405171435.txt";
constexpr const char* kRosterFile = "D2405171435.txt";

// Everything a save could disturb, as one text to compare.
std::string Describe(const WorldState& w) {
  std::ostringstream out;
  for (const Person& p : w.persons)
    out << p.name << ',' << p.birthYear << ',' << p.war << ',' << p.politics << ',' << p.hasActed
        << ',' << p.parentName << ';';
  for (const Province& p : w.provinces)
    out << p.owner << ',' << p.farmland << ',' << p.town << ',' << p.food << ',' << p.gold << ','
        << p.soldiers << ',' << p.training << ',' << p.armament << ',' << p.hasMoved << ';';
  for (const int shown : w.shownSoldiers) out << shown << ';';
  out << w.year << ',' << w.season << ',' << w.currentProvince << ',' << w.currentLord << ','
      << w.targetProvince << ',' << w.playerLord << ',' << w.actingPerson << ','
      << w.defendingPerson << ',' << w.battleScale << ';';
  for (const Phrase& line : w.chronicle) out << InJapanese(line) << ';';
  return out.str();
}

// A place the saves cannot go: a folder that is not there, or a full disk
// (a small tmpfs filled up; without root to mount one, a folder that
// cannot be written).
struct BadPlace {
  const char* name;
};
const BadPlace kMissingFolder{"a missing folder"};
const BadPlace kFullDisk{"a full disk"};

// Nothing but the saves' own files in a folder: no temporary file is left.
QStringList Entries(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

class Faults : public MainWindowTest {
 protected:
  QTemporaryDir dir;
  std::unique_ptr<FailingFolder> failing;
  QString reason;  // what the player is told about the bad place
  std::unique_ptr<FixedClockPlatform> files;
  int choosersOpened = 0;
  std::function<void()> onChooser;  // what to do while the chooser is on screen

  // The game saves into the bad place; returns the folder it writes to, or
  // nothing (said why) when no such place can be had here.
  QString SaveInto(const BadPlace& place) {
    QString folder = dir.filePath("missing");
    reason = QStringLiteral("保存先のフォルダーがありません。");
    failing.reset();
    if (&place == &kFullDisk) {
      failing = std::make_unique<FailingFolder>(FailingFolder::Kind::FullDisk);
      if (!failing->unavailable().empty()) {
        std::printf("[   NOTE   ] %s: a read-only folder instead\n",
                    failing->unavailable().c_str());
        failing = std::make_unique<FailingFolder>(FailingFolder::Kind::ReadOnly);
      }
      if (!failing->unavailable().empty()) {
        std::printf("[  SKIPPED ] %s: %s\n", place.name, failing->unavailable().c_str());
        return {};
      }
      folder = QString::fromStdString(failing->folder());
      reason = QString::fromStdString(failing->reason());
    }
    files = std::make_unique<FixedClockPlatform>(folder);
    savingPlatform = files.get();
    return folder;
  }

  void Build(std::unique_ptr<RandomSource> source, MainWindowTiming timing = {}) {
    MainWindowTest::Build(std::move(source), timing);
    QObject::connect(personChooser.get(), &ModalWindow::opened, personChooser.get(), [this] {
      ++choosersOpened;
      if (onChooser) onChooser();
    });
  }

  // Lord 1 on the turn of his province 襄陽 (8), whose neighbours are 荊州 (10,
  // 劉備's) and the neutral 漢中 (12).
  void StartOnTheTurnOfXiangyang() {
    std::vector<double> draws(400, 0.0);
    draws[0] = DrawFor(8);
    Build(std::make_unique<ScriptedRandom>(draws));
    game->Start(0);
    mainWindow->show();
    ASSERT_EQ(game->world().currentProvince, 8);
  }

  // 劉備's 荊州 (10) has the first turn and marches on the player's weak 襄陽
  // (8), its only weak foreign neighbour. Runs until `reached` holds.
  void RunComputerAttackOnXiangyang(const std::function<bool()>& reached) {
    std::vector<double> draws(400, 0.0);
    draws[0] = DrawFor(10);
    Build(std::make_unique<ScriptedRandom>(draws), {1, 300});
    game->Start(0);
    WorldState& w = game->world();
    ASSERT_EQ(w.currentProvince, 10);
    w.province(10).soldiers = 100;
    w.province(10).food = 200;
    w.province(9).soldiers = 100;
    w.province(13).soldiers = 100;
    w.province(8).soldiers = 1;
    mainWindow->show();
    RunUntil([&] { return reached() || game->ended(); });
  }

  void ExpectProgramClosed() {
    EXPECT_EQ(game->end(), GameEnd::Closed);
    EXPECT_EQ(exitRequests, 1);
    EXPECT_TRUE(ModalWindow::OpenWindows().empty());
    EXPECT_FALSE(mainWindow->isVisible());
    EXPECT_FALSE(personChooser->isVisible());
    EXPECT_FALSE(messageWindow->isVisible());
    EXPECT_FALSE(mainWindow->timer1().isActive());
    EXPECT_FALSE(mainWindow->timer2().isActive());
  }
};

// ---- saves that fail ---------------------------------------------------------------

TEST_F(Faults, AFailedSaveOnThePlayersTurnIsShownUntilOkAndChangesNothing) {
  struct Case {
    int key;
    const char* file;
    const BadPlace& place;
  };
  for (const Case& c :
       {Case{Qt::Key_P, kChronicleFile, kMissingFolder},
        Case{Qt::Key_D, kRosterFile, kMissingFolder}, Case{Qt::Key_P, kChronicleFile, kFullDisk},
        Case{Qt::Key_D, kRosterFile, kFullDisk}}) {
    SCOPED_TRACE(std::string(c.file) + " into " + c.place.name);
    messages.clear();
    const QString folder = SaveInto(c.place);
    if (folder.isEmpty()) continue;
    StartOnTheTurnOfXiangyang();
    bool closesByItself = true;
    QString tooltip;
    onMessage = [&] {
      closesByItself = messageWindow->timer1().isActive();
      tooltip = messageWindow->labelMsg()->toolTip();
      messageWindow->command1()->click();
    };
    const std::string before = Describe(game->world());
    SendKey(mainWindow.get(), c.key, Qt::ControlModifier);

    ASSERT_EQ(messages.size(), 1u);
    const QString text = messages[0];
    EXPECT_TRUE(text.startsWith("ファイルを保存できませんでした。\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("\n" + reason + "\n")) << text.toStdString();
    EXPECT_TRUE(text.endsWith("保存先：" + QDir::toNativeSeparators(QDir(folder).filePath(c.file))))
        << text.toStdString();
    EXPECT_FALSE(closesByItself);
    // The whole reason on one line of the window, the whole path at hand.
    EXPECT_LE(QFontMetrics(messageWindow->labelMsg()->font()).horizontalAdvance(reason),
              messageWindow->labelMsg()->width());
    EXPECT_EQ(tooltip, "保存先：" + QDir::toNativeSeparators(QDir(folder).filePath(c.file)));
    // Nothing lost: the same world, still the player's turn, buttons as before.
    EXPECT_EQ(Describe(game->world()), before);
    EXPECT_FALSE(game->ended());
    EXPECT_EQ(exitRequests, 0);
    EXPECT_EQ(MovedProvinces(), 1);
    for (int k = 0; k < 8; ++k) EXPECT_TRUE(mainWindow->command1(k)->isEnabled()) << k;
    EXPECT_FALSE(mainWindow->timer1().isActive());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("missing")));
    EXPECT_FALSE(Entries(folder).join(" ").contains(".tmp"))
        << Entries(folder).join(" ").toStdString();
    // And the game goes on: 無行動 ends the turn.
    SendKey(mainWindow.get(), Qt::Key_F8, Qt::NoModifier);
    EXPECT_EQ(MovedProvinces(), 2);

    mainWindow->Detach();
    ASSERT_TRUE(QDir(dir.path()).removeRecursively());
    ASSERT_TRUE(QDir().mkpath(dir.path()));
  }
}

TEST_F(Faults, AFailedSaveDuringComputerTurnsHoldsThemOnlyUntilOk) {
  if (SaveInto(kFullDisk).isEmpty()) GTEST_SKIP() << "no folder that fails its saves here";
  Build(std::make_unique<SeededRandom>(3), {1, 300});
  game->Start(kDemoPlayer - 1);
  mainWindow->show();
  onMessage = [&] {
    Spin(30);  // dozens of intervals of Timer1 while the message waits
    messageWindow->command1()->click();
  };
  const std::string before = Describe(game->world());
  SendKey(mainWindow.get(), Qt::Key_P, Qt::ControlModifier);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].startsWith("ファイルを保存できませんでした。\n"));
  EXPECT_EQ(Describe(game->world()), before);
  // Ticks that came while the message waited played no turn...
  EXPECT_EQ(MovedProvinces(), 1);
  // ...and afterwards the computer plays on.
  onMessage = nullptr;
  RunUntil([&] { return MovedProvinces() >= 4 || game->ended(); });
  EXPECT_FALSE(game->ended());
}

// Answers the end-of-game question with Yes, noting the world at that moment.
void AnswerYesToTheExportQuestion(std::string* worldWhenAsked, const Game* game) {
  auto* poll = new QTimer(qApp);
  poll->setInterval(1);
  QObject::connect(poll, &QTimer::timeout, poll, [poll, worldWhenAsked, game] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(w);
      if (box && box->objectName() == "ExportQuestion" && box->isVisible()) {
        *worldWhenAsked = Describe(game->world());
        box->button(QMessageBox::Yes)->click();
        poll->deleteLater();
        return;
      }
    }
  });
  poll->start();
}

TEST_F(Faults, FailedSavesAtTheEndOfAWonGameAreEachShownAndTheGameStillEnds) {
  for (const BadPlace* place : {&kMissingFolder, &kFullDisk}) {
    SCOPED_TRACE(place->name);
    exitRequests = 0;
    const QString folder = SaveInto(*place);
    if (folder.isEmpty()) continue;
    Build(std::make_unique<SeededRandom>(1), {1, 300});
    std::string worldWhenAsked;
    AnswerYesToTheExportQuestion(&worldWhenAsked, game.get());
    game->Start(kDemoPlayer - 1);
    mainWindow->show();
    RunUntil([&] { return game->ended(); });

    EXPECT_EQ(game->end(), GameEnd::Unified);
    EXPECT_EQ(exitRequests, 1);
    ASSERT_GE(messages.size(), 6u);
    // The victory sequence, then the chronicle's failure, then the roster's.
    EXPECT_TRUE(messages[messages.size() - 3].endsWith(" 様、万歳！！！"));
    for (auto [i, file] : {std::pair{messages.size() - 2, kChronicleFile},
                           std::pair{messages.size() - 1, kRosterFile}}) {
      EXPECT_TRUE(messages[i].startsWith("ファイルを保存できませんでした。\n")) << i;
      EXPECT_TRUE(messages[i].contains("\n" + reason + "\n")) << i;
      EXPECT_TRUE(messages[i].endsWith(QDir::toNativeSeparators(QDir(folder).filePath(file))));
    }
    EXPECT_EQ(Describe(game->world()), worldWhenAsked);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("missing")));
    EXPECT_FALSE(Entries(folder).join(" ").contains(".tmp"))
        << Entries(folder).join(" ").toStdString();

    mainWindow->Detach();
    ASSERT_TRUE(QDir(dir.path()).removeRecursively());
    ASSERT_TRUE(QDir().mkpath(dir.path()));
    messages.clear();
  }
}

// ---- windows closed at any moment -----------------------------------------------

// The main window closed while the game stands at each of these moments:
// the program ends at once, nothing of the turn is finished.
TEST_F(Faults, ClosingTheMainWindowAtAnyMomentEndsTheGameAsClosed) {
  enum class Moment {
    PlayersTurn,
    CommandChooser,
    AttackChooser,
    ProvinceReport,
    FailedSave,
    InvasionMessage,
    DefenceChooser,
  };
  const std::vector<std::pair<Moment, const char*>> moments = {
      {Moment::PlayersTurn, "the player's turn, nothing open"},
      {Moment::CommandChooser, "the chooser of a command"},
      {Moment::AttackChooser, "the chooser of an attack"},
      {Moment::ProvinceReport, "a province report"},
      {Moment::FailedSave, "the message of a failed save"},
      {Moment::InvasionMessage, "a computer's invasion message"},
      {Moment::DefenceChooser, "the chooser of the defence"},
  };
  for (const auto& [moment, name] : moments) {
    SCOPED_TRACE(name);
    choosersOpened = 0;
    messages.clear();
    exitRequests = 0;
    bool closed = false;
    auto closeNow = [&] {
      closed = true;
      mainWindow->close();
    };
    onChooser = closeNow;
    onMessage = closeNow;
    int soldiersOfXiangyang = -1;
    switch (moment) {
      case Moment::PlayersTurn:
        StartOnTheTurnOfXiangyang();
        closeNow();
        break;
      case Moment::CommandChooser:
        StartOnTheTurnOfXiangyang();
        SendKey(mainWindow.get(), Qt::Key_F1, Qt::NoModifier);
        break;
      case Moment::AttackChooser:
        StartOnTheTurnOfXiangyang();
        SendPress(mainWindow->command2(11), Qt::LeftButton);
        break;
      case Moment::ProvinceReport:
        StartOnTheTurnOfXiangyang();
        SendPress(mainWindow->command2(11), Qt::RightButton);
        break;
      case Moment::FailedSave:
        platform.failWrites = true;
        StartOnTheTurnOfXiangyang();
        SendKey(mainWindow.get(), Qt::Key_D, Qt::ControlModifier);
        platform.failWrites = false;
        break;
      case Moment::InvasionMessage:
        onChooser = nullptr;
        RunComputerAttackOnXiangyang([&] { return closed; });
        EXPECT_EQ(choosersOpened, 0);
        break;
      case Moment::DefenceChooser:
        onMessage = nullptr;  // the invasion message: OK
        RunComputerAttackOnXiangyang([&] { return closed; });
        soldiersOfXiangyang = game->world().province(8).soldiers;
        EXPECT_EQ(soldiersOfXiangyang, 1);  // the battle was never fought
        break;
    }
    EXPECT_TRUE(closed);
    ExpectProgramClosed();
    // Nothing reaches the game any more.
    SendKey(mainWindow.get(), Qt::Key_F8, Qt::NoModifier);
    Spin(5);
    EXPECT_EQ(game->end(), GameEnd::Closed);
    mainWindow->Detach();
    ModalWindow::ResetAbort();
  }
}

#ifdef TARNEL_HAS_XCB
// The message a window manager sends for its close button, with the atoms
// the watcher is made with (101 WM_PROTOCOLS, 102 WM_DELETE_WINDOW).
xcb_client_message_event_t CloseRequestFor(QWidget& window) {
  xcb_client_message_event_t request{};
  request.response_type = XCB_CLIENT_MESSAGE;
  request.format = 32;
  request.window = std::uint32_t(window.winId());
  request.type = 101;
  request.data.data32[0] = 102;
  return request;
}

// The window manager's close button on the main window while the chooser
// blocks it: Qt drops the request, the game remembers it and closes the
// main window once the chooser has gone.
TEST_F(Faults, TheWindowManagersCloseDuringAChooserClosesTheGameWhenTheChooserGoes) {
  StartOnTheTurnOfXiangyang();
  CloseAfterModals watcher(*mainWindow, 101, 102);
  xcb_client_message_event_t request = CloseRequestFor(*mainWindow);
  bool closedWhileOpen = false;
  onChooser = [&] {
    watcher.nativeEventFilter("xcb_generic_event_t", &request, nullptr);
    EXPECT_TRUE(watcher.pending());
    Spin(5);
    closedWhileOpen = !mainWindow->isVisible();
    personChooser->close();  // the chooser's own close: a cancel
  };
  SendKey(mainWindow.get(), Qt::Key_F1, Qt::NoModifier);
  EXPECT_EQ(choosersOpened, 1);
  EXPECT_FALSE(closedWhileOpen) << "the chooser stays until it is answered";
  Spin(5);
  EXPECT_FALSE(watcher.pending());
  ExpectProgramClosed();
  EXPECT_EQ(game->end(), GameEnd::Closed);
  mainWindow->Detach();
  ModalWindow::ResetAbort();
}

TEST_F(Faults, AWindowManagersCloseWithNoModalWindowIsLeftToQt) {
  StartOnTheTurnOfXiangyang();
  CloseAfterModals watcher(*mainWindow, 101, 102);
  xcb_client_message_event_t request = CloseRequestFor(*mainWindow);
  watcher.nativeEventFilter("xcb_generic_event_t", &request, nullptr);
  EXPECT_FALSE(watcher.pending());
  EXPECT_TRUE(mainWindow->isVisible());
  EXPECT_FALSE(game->ended());
}
#endif

TEST_F(Faults, ClosingTheChooserOfTheTurnIsACancelAndTheTurnStaysWithThePlayer) {
  StartOnTheTurnOfXiangyang();
  onChooser = [&] { personChooser->close(); };
  const std::string before = Describe(game->world());
  SendKey(mainWindow.get(), Qt::Key_F1, Qt::NoModifier);  // 耕地開発
  SendPress(mainWindow->command2(11), Qt::LeftButton);  // march on 漢中
  EXPECT_EQ(choosersOpened, 2);
  EXPECT_FALSE(personChooser->isVisible());
  EXPECT_EQ(game->world().actingPerson, 0);
  const WorldState& w = game->world();
  EXPECT_EQ(w.province(8).soldiers, 20);
  EXPECT_EQ(w.province(12).owner, 0);
  EXPECT_EQ(MovedProvinces(), 1);
  for (int k = 0; k < 8; ++k) EXPECT_TRUE(mainWindow->command1(k)->isEnabled()) << k;
  EXPECT_FALSE(game->ended());
  // Apart from the order's own turn variables, the world is as it was.
  WorldState after = game->world();
  after.actingPerson = 0;
  after.targetProvince = 0;
  EXPECT_EQ(Describe(after), before);
  SendKey(mainWindow.get(), Qt::Key_F8, Qt::NoModifier);
  EXPECT_EQ(MovedProvinces(), 2);
}

TEST_F(Faults, ClosingTheDefenceChooserAsksAgainAndTheBattleGoesOn) {
  int closes = 0;
  onChooser = [&] {
    if (closes < 2) {
      ++closes;
      personChooser->close();  // no Cancel here: the question comes again
    } else {
      SendKey(personChooser.get(), Qt::Key_F1, Qt::NoModifier);  // the lord defends
    }
  };
  int messagesBeforeChooser = -1;
  onMessage = [&] {
    if (choosersOpened == 0) {
      messagesBeforeChooser = int(messages.size());
      messageWindow->close();  // the invasion message: closing it is OK
    } else {
      messageWindow->command1()->click();
    }
  };
  RunComputerAttackOnXiangyang([&] { return choosersOpened == 3 && !game->busy(); });
  EXPECT_EQ(messagesBeforeChooser, 1);
  EXPECT_TRUE(messages[0].contains("襄陽 に攻め込みました")) << messages[0].toStdString();
  EXPECT_EQ(game->world().defendingPerson, 1);
  EXPECT_EQ(game->world().battleScale, 100);  // fought: 曹操 holds five provinces
  EXPECT_EQ(game->world().province(10).hasMoved, 1);
  EXPECT_NE(game->world().currentProvince, 10);  // and the next turn began
  EXPECT_FALSE(game->ended());
  mainWindow->close();
  EXPECT_EQ(game->end(), GameEnd::Closed);
}

TEST_F(Faults, ClosingTheMessageWindowIsOkAndTheTurnGoesOn) {
  StartOnTheTurnOfXiangyang();
  onMessage = [&] { messageWindow->close(); };
  SendPress(mainWindow->command2(11), Qt::RightButton);  // the report of 漢中
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_FALSE(messageWindow->isVisible());
  EXPECT_EQ(MovedProvinces(), 1);
  SendKey(mainWindow.get(), Qt::Key_F8, Qt::NoModifier);
  EXPECT_EQ(MovedProvinces(), 2);
}

// Does `act` with the end-of-game question as soon as it is on screen.
void WhenTheExportQuestionIsAsked(std::function<void(QMessageBox*)> act) {
  auto* poll = new QTimer(qApp);
  poll->setInterval(1);
  QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(w);
      if (box && box->objectName() == "ExportQuestion" && box->isVisible()) {
        poll->deleteLater();
        poll->stop();
        act(box);
        return;
      }
    }
  });
  poll->start();
}

TEST_F(Faults, ClosingTheQuitQuestionOfTheSelectionIsNo) {
  LordSelection selection;
  bool stillOpen = false;
  QString asked;
  QObject::connect(&selection, &ModalWindow::opened, &selection, [&] {
    QTimer::singleShot(0, &selection, [&] {
      auto* poll = new QTimer(&selection);
      poll->setInterval(1);
      QObject::connect(poll, &QTimer::timeout, poll, [poll, &asked] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
          asked = box->text();
          poll->deleteLater();
          poll->stop();
          box->close();
        }
      });
      poll->start();
      selection.close();  // waits for the question, which is closed in turn
      stillOpen = selection.isOpen() && selection.isVisible();
      Click(selection.label2(2));
    });
  });
  EXPECT_EQ(selection.Select({Square(32, 32, 0), Square(32, 32, 0), Square(32, 32, 0)}), 2);
  EXPECT_EQ(asked, "終了しますか？");
  EXPECT_TRUE(stillOpen);
}

TEST_F(Faults, ClosingTheVictoryMessagesIsOkAndClosingTheQuestionIsNo) {
  Build(std::make_unique<SeededRandom>(1), {1, 300});
  onMessage = [&] { messageWindow->close(); };
  int asked = 0;
  WhenTheExportQuestionIsAsked([&](QMessageBox* box) {
    ++asked;
    box->close();
  });
  game->Start(kDemoPlayer - 1);
  mainWindow->show();
  RunUntil([&] { return game->ended(); });
  EXPECT_EQ(game->end(), GameEnd::Unified);
  EXPECT_EQ(asked, 1);
  ASSERT_GE(messages.size(), 4u);
  EXPECT_TRUE(messages[messages.size() - 4].contains("は中国を統一しました。"));
  EXPECT_TRUE(messages.back().endsWith(" 様、万歳！！！"));
  EXPECT_TRUE(platform.written.empty());
  EXPECT_EQ(exitRequests, 1);
}

TEST_F(Faults, ClosingTheMainWindowAtTheExportQuestionEndsWithoutSaving) {
  Build(std::make_unique<SeededRandom>(1), {1, 300});
  WhenTheExportQuestionIsAsked([&](QMessageBox*) { mainWindow->close(); });
  game->Start(kDemoPlayer - 1);
  mainWindow->show();
  RunUntil([&] { return game->ended(); });
  ExpectProgramClosed();
  EXPECT_TRUE(messages.back().endsWith(" 様、万歳！！！"));
  EXPECT_TRUE(platform.written.empty());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace tarnel::ui::testing
