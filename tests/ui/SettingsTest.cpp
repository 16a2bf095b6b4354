// The settings window, the zoom keys, the main window's context menu and
// the restart a zoom change asks for: what is written, what applies at
// once, and that the restarted game is the same game.

#include <QComboBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QListWidget>
#include <QMap>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>

#include "KeptGameFixture.h"
#include "platform/Settings.h"
#include "ui/Edition.h"
#include "ui/LordSelection.h"
#include "ui/Pace.h"
#include "ui/Restart.h"
#include "ui/SavedGameStart.h"
#include "ui/SettingsControl.h"
#include "ui/SettingsWindow.h"
#include "ui/WarChart.h"

namespace tarnel::ui::testing {
namespace {

// Runs `act` on the settings window once it is open (polling, since it
// opens in a nested loop).
void WhenSettingsOpen(SettingsControl& control, std::function<void(SettingsWindow&)> act) {
  auto* poll = new QTimer(qApp);
  poll->setInterval(1);
  QObject::connect(poll, &QTimer::timeout, poll, [poll, &control, act] {
    if (control.window() && control.window()->isOpen()) {
      // Stopped as well: a deferred delete may wait for a later test's
      // event loop, and the control this looks at is gone by then.
      poll->stop();
      poll->deleteLater();
      act(*control.window());
    }
  });
  poll->start();
}

void Choose(SettingsWindow& window, int row, int index) {
  window.choice(row)->setCurrentIndex(index);
}

struct Restarted {
  Zoom zoom;
  Pace pace;
  std::optional<Language> language;
};

class Settings : public MainWindowTest {
 protected:
  QTemporaryDir dir;
  QString settingsPath;
  std::vector<Restarted> restarts;
  std::unique_ptr<SettingsControl> control;

  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    settingsPath = dir.filePath("config/tarnel/tarnel.ini");
  }
  void TearDown() override {
    control.reset();
    SetPace(Pace::Standard);
    MainWindowTest::TearDown();
  }

  // The control of a program started at `factor` (自動 comes out at 1 here).
  void MakeControl(ZoomInEffect zoom, Pace pace = Pace::Standard) {
    control = std::make_unique<SettingsControl>(SettingsFile(settingsPath), zoom, pace);
    control->SetFactorOf([](Zoom z) { return z == Zoom::Auto ? 1 : int(z); });
    control->SetRestart([this](Zoom z, Pace p, std::optional<Language> l) {
      restarts.push_back({z, p, l});
    });
    control->WatchKeys();
  }

  // The file's keys as written, read afresh: QSettings keeps a file it has
  // read until its size or time changes, and two writes of one size within
  // a tick of the file system's clock ("show", then "hide") look alike to it.
  QMap<QString, QString> File() const {
    QFile file(settingsPath);
    QMap<QString, QString> keys;
    if (!file.open(QIODevice::ReadOnly)) return keys;
    for (const QByteArray& line : file.readAll().split('\n')) {
      const qsizetype equals = line.indexOf('=');
      if (equals > 0)
        keys.insert(QString::fromUtf8(line.left(equals)), QString::fromUtf8(line.mid(equals + 1)));
    }
    return keys;
  }
};

// 地名: hidden by default in the Japanese edition, shown in the English
// one; a choice applies at once, is written, is read back by the next
// start, and restarts nothing.
TEST_F(Settings, TheProvinceNamesRowShowsOrHidesTheNamesAtOnceAndIsRemembered) {
  MakeControl({Zoom::Auto, 1, false});
  EXPECT_FALSE(control->provinceNames());
  EXPECT_TRUE(SettingsControl(SettingsFile(settingsPath), {Zoom::Auto, 1, false}, Pace::Standard,
                              Language::English)
                  .provinceNames());
  std::vector<bool> told;
  control->SetProvinceNamesShown([&](bool shown) { told.push_back(shown); });
  for (const auto& [index, shown, text] :
       {std::tuple{0, true, "show"}, std::tuple{1, false, "hide"}}) {
    WhenSettingsOpen(*control, [index = index](SettingsWindow& w) {
      EXPECT_EQ(w.choice(3)->accessibleName(), "地名");
      EXPECT_EQ(w.choice(3)->itemText(0), "表示");
      EXPECT_EQ(w.choice(3)->itemText(1), "非表示");
      Choose(w, 3, index);
      w.okButton()->click();
    });
    control->OpenWindow();
    EXPECT_EQ(control->provinceNames(), shown);
    EXPECT_EQ(File().value("province_names"), text);
    EXPECT_EQ(SettingsFile(settingsPath).Read().provinceNames, shown);
    // What the player chose wins over either edition's default.
    for (const Language language : {Language::Japanese, Language::English})
      EXPECT_EQ(SettingsControl(SettingsFile(settingsPath), {Zoom::Auto, 1, false}, Pace::Standard,
                                language)
                    .provinceNames(),
                shown);
  }
  EXPECT_EQ(told, (std::vector<bool>{true, false}));
  EXPECT_FALSE(File().contains("zoom"));
  EXPECT_FALSE(File().contains("pace"));
  EXPECT_TRUE(restarts.empty());
}

TEST_F(Settings, OkWritesOnlyWhatThePlayerChangedCancelAndEscLeaveAllAsItWas) {
  MakeControl({Zoom::Auto, 1, false});
  // OK with nothing changed: no file at all.
  WhenSettingsOpen(*control, [](SettingsWindow& w) {
    EXPECT_EQ(w.windowTitle(), "Tarnel - 設定");
    EXPECT_EQ(w.choice(0)->currentText(), "自動");
    EXPECT_EQ(w.choice(1)->currentText(), "標準");
    EXPECT_EQ(w.choice(0)->count(), 4);
    EXPECT_EQ(w.choice(1)->count(), 3);
    w.okButton()->click();
  });
  control->OpenWindow();
  EXPECT_FALSE(QFile::exists(settingsPath));

  // A change then キャンセル, a change then Esc: nothing.
  WhenSettingsOpen(*control, [](SettingsWindow& w) {
    Choose(w, 1, 2);
    w.cancelButton()->click();
  });
  control->OpenWindow();
  WhenSettingsOpen(*control, [](SettingsWindow& w) {
    Choose(w, 0, 3);
    SendKey(w.choice(0), Qt::Key_Escape, Qt::NoModifier);
  });
  control->OpenWindow();
  EXPECT_FALSE(QFile::exists(settingsPath));
  EXPECT_EQ(CurrentPace(), Pace::Standard);
  EXPECT_TRUE(restarts.empty());

  // 最速 with OK: written alone, and at once in force; no restart.
  WhenSettingsOpen(*control, [](SettingsWindow& w) {
    Choose(w, 1, 2);
    w.okButton()->click();
  });
  control->OpenWindow();
  EXPECT_EQ(File().value("pace"), "4");
  EXPECT_FALSE(File().contains("zoom"));
  EXPECT_EQ(CurrentPace(), Pace::Fastest);
  EXPECT_EQ(PacedMs(100), 25);
  EXPECT_EQ(PacedMs(MessageWindow::kAutoCloseMs), 750);
  EXPECT_TRUE(restarts.empty());
  EXPECT_EQ(SettingsFile(settingsPath).Read().pace, Pace::Fastest);

  // 2× with OK (Enter): written, and the program restarts with both choices.
  WhenSettingsOpen(*control, [](SettingsWindow& w) {
    Choose(w, 0, 2);
    SendKey(w.choice(0), Qt::Key_Return, Qt::NoModifier);
  });
  control->OpenWindow();
  EXPECT_EQ(File().value("zoom"), "2");
  ASSERT_EQ(restarts.size(), 1u);
  EXPECT_EQ(restarts[0].zoom, Zoom::X2);
  EXPECT_EQ(restarts[0].pace, Pace::Fastest);
}

// The settings window opened, 速い chosen and OK pressed; the text of the
// message box `name` that this brought up (answered OK), or empty.
QString ChooseFastAndTellWhatTheBoxSaid(SettingsControl& control, const char* name) {
  QString told;
  auto* poll = new QTimer(qApp);
  poll->setInterval(1);
  QObject::connect(poll, &QTimer::timeout, poll, [poll, &told, name] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(w);
      if (box && box->objectName() == name && box->isVisible()) {
        told = box->text();
        box->accept();
        poll->stop();
        poll->deleteLater();
      }
    }
  });
  poll->start();
  WhenSettingsOpen(control, [](SettingsWindow& w) {
    Choose(w, 1, 1);
    w.okButton()->click();
  });
  control.OpenWindow();
  return told;
}

TEST_F(Settings, AFileThatCannotBeWrittenIsToldAndTheChoiceHoldsForThisRun) {
  ASSERT_TRUE(QDir().mkpath(settingsPath));  // a folder where the file goes
  MakeControl({Zoom::Auto, 1, false});
  const QString told = ChooseFastAndTellWhatTheBoxSaid(*control, "SettingsNotSaved");
  EXPECT_TRUE(told.startsWith("設定を保存できませんでした。")) << told.toStdString();
  EXPECT_TRUE(told.contains(QDir::toNativeSeparators(settingsPath)));
  EXPECT_EQ(CurrentPace(), Pace::Fast);
  EXPECT_TRUE(QFileInfo(settingsPath).isDir());
}

// A settings file too large to be settings is set aside when a choice is
// written: the player is told where it went, and the new file holds the choice.
TEST_F(Settings, AFileSetAsideIsToldInAWindow) {
  ASSERT_TRUE(QDir().mkpath(QFileInfo(settingsPath).path()));
  {
    QFile huge(settingsPath);
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    const QByteArray line = "[General]\n" + QByteArray(1 << 20, 'x') + "\n";
    for (int i = 0; i < 20; ++i) ASSERT_EQ(huge.write(line), line.size());
  }
  MakeControl({Zoom::Auto, 1, false});
  const QString told = ChooseFastAndTellWhatTheBoxSaid(*control, "SettingsSetAside");
  EXPECT_TRUE(told.contains(settingsPath + ".set-aside")) << told.toStdString();
  EXPECT_EQ(QFileInfo(settingsPath + ".set-aside").size(), 20 * ((1 << 20) + 11));
  EXPECT_EQ(File().value("pace"), "2");
  SetPace(Pace::Standard);
}

TEST_F(Settings, ZoomKeysStepFromTheSizeInEffectAndCtrlZeroGoesBackToAuto) {
  struct Case {
    const char* name;
    ZoomInEffect started;
    int key;
    Qt::KeyboardModifiers modifiers;
    std::optional<Zoom> restartsAt;
  };
  const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
  const std::vector<Case> cases = {
      {"Ctrl+= at 1x", {Zoom::Auto, 1, false}, Qt::Key_Equal, ctrl, Zoom::X2},
      {"Ctrl++ (with Shift) at 1x",
       {Zoom::X1, 1, false},
       Qt::Key_Plus,
       ctrl | Qt::ShiftModifier,
       Zoom::X2},
      {"keypad Ctrl++ at 2x",
       {Zoom::X2, 2, false},
       Qt::Key_Plus,
       ctrl | Qt::KeypadModifier,
       Zoom::X3},
      {"Ctrl+- at 3x", {Zoom::X3, 3, false}, Qt::Key_Minus, ctrl, Zoom::X2},
      {"Ctrl+0 at 2x", {Zoom::X2, 2, false}, Qt::Key_0, ctrl, Zoom::Auto},
      {"Ctrl+= at 3x", {Zoom::X3, 3, false}, Qt::Key_Equal, ctrl, std::nullopt},
      {"Ctrl+- at 1x", {Zoom::Auto, 1, false}, Qt::Key_Minus, ctrl, std::nullopt},
      {"Ctrl+0 at auto", {Zoom::Auto, 1, false}, Qt::Key_0, ctrl, std::nullopt},
      {"= alone", {Zoom::Auto, 1, false}, Qt::Key_Equal, Qt::NoModifier, std::nullopt},
      {"Ctrl+Alt+=", {Zoom::Auto, 1, false}, Qt::Key_Equal, ctrl | Qt::AltModifier, std::nullopt},
      {"QT_SCALE_FACTOR set", {Zoom::Auto, 1, true}, Qt::Key_Equal, ctrl, std::nullopt},
  };
  StartAsLordOneOnItsTurn();
  int fileNumber = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A file of its own for each case: QSettings keeps a file it has read
    // until its size or time changes, and two cases can write files of one
    // size within the same millisecond.
    settingsPath = dir.filePath(QStringLiteral("config/tarnel/case-%1.ini").arg(++fileNumber));
    restarts.clear();
    MakeControl(c.started);
    SendKey(mainWindow.get(), c.key, c.modifiers);
    if (c.restartsAt) {
      ASSERT_EQ(restarts.size(), 1u);
      EXPECT_EQ(restarts[0].zoom, *c.restartsAt);
      EXPECT_EQ(SettingsFile(settingsPath).Read().zoom, *c.restartsAt);
    } else {
      EXPECT_TRUE(restarts.empty());
      EXPECT_FALSE(QFile::exists(settingsPath));
    }
  }
}

TEST_F(Settings, CtrlCommaOpensTheWindowFromEveryWindowAndItHoldsTheComputer) {
  StartAsLordOneOnItsTurn();
  MakeControl({Zoom::Auto, 1, false});
  control->SetWindowShown([this](bool shown) { mainWindow->HoldComputer(shown); });
  int opened = 0;
  bool timerWhileOpen = true;
  for (QWidget* from : std::initializer_list<QWidget*>{mainWindow.get(), messageWindow.get(),
                                                       personChooser.get()}) {
    WhenSettingsOpen(*control, [&](SettingsWindow& w) {
      ++opened;
      timerWhileOpen = mainWindow->timer1().isActive();
      w.cancelButton()->click();
    });
    SendKey(from, Qt::Key_Comma, Qt::ControlModifier);
  }
  EXPECT_EQ(opened, 3);
  EXPECT_FALSE(timerWhileOpen);

  // A computer turn waits while the window is open and goes on after it.
  mainWindow->SetComputerTimer(true);
  EXPECT_TRUE(mainWindow->timer1().isActive());
  WhenSettingsOpen(*control, [&](SettingsWindow& w) {
    timerWhileOpen = mainWindow->timer1().isActive();
    w.cancelButton()->click();
  });
  SendKey(mainWindow.get(), Qt::Key_Comma, Qt::ControlModifier);
  EXPECT_FALSE(timerWhileOpen);
  EXPECT_TRUE(mainWindow->timer1().isActive());
  mainWindow->SetComputerTimer(false);

  // With the user's QT_SCALE_FACTOR the zoom row is greyed and says why.
  MakeControl({Zoom::Auto, 1, true});
  WhenSettingsOpen(*control, [](SettingsWindow& w) {
    EXPECT_FALSE(w.choice(0)->isEnabled());
    EXPECT_TRUE(w.choice(0)->toolTip().contains("QT_SCALE_FACTOR"));
    EXPECT_TRUE(w.choice(1)->isEnabled());
    w.cancelButton()->click();
  });
  control->OpenWindow();
}

// The menu of a right click on the main window, answered once it is up.
QStringList MenuOn(QWidget* widget, QPoint at, const QString& choose = {}) {
  QStringList entries;
  auto* poll = new QTimer(qApp);
  poll->setInterval(1);
  QObject::connect(poll, &QTimer::timeout, poll, [poll, &entries, choose] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    poll->stop();
    poll->deleteLater();
    for (QAction* action : menu->actions()) {
      entries << action->text();
      if (action->text() == choose) {
        menu->close();
        action->trigger();
        return;
      }
    }
    menu->close();
  });
  poll->start();
  QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
  QApplication::sendEvent(widget, &event);
  // A right click that opens nothing leaves the poll behind; it goes now.
  QApplication::processEvents();
  if (entries.isEmpty()) delete poll;
  return entries;
}

TEST_F(Settings, ContextMenuOnTheBackgroundNeverOnAProvince) {
  StartAsLordOneOnItsTurn();
  int settingsAsked = 0;
  QObject::connect(mainWindow.get(), &MainWindow::settingsRequested, [&] { ++settingsAsked; });

  int replaysAsked = 0;
  QObject::connect(mainWindow.get(), &MainWindow::replaysRequested, [&] { ++replaysAsked; });

  const QStringList entries = MenuOn(mainWindow.get(), {600, 250});
  EXPECT_EQ(entries, (QStringList{"設定…", "戦況グラフ", "説明書", "記録を見る…"}));
  MenuOn(mainWindow.get(), {20, 20}, "設定…");
  EXPECT_EQ(settingsAsked, 1);
  MenuOn(mainWindow.get(), {20, 20}, "記録を見る…");
  EXPECT_EQ(replaysAsked, 1);
  MenuOn(mainWindow.get(), {20, 20}, "説明書");
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_TRUE(opened[0].endsWith("vorak.htm"));
  MenuOn(mainWindow.get(), {20, 20}, "戦況グラフ");
  EXPECT_TRUE(mainWindow->warChart()->isVisible());
  // Over a label the menu is the window's too.
  EXPECT_EQ(MenuOn(mainWindow->findChild<QLabel*>("Label12"), {4, 4}).size(), 4);

  // A province keeps its right click: no menu, and the report as ever.
  EXPECT_TRUE(MenuOn(mainWindow->command2(4), {4, 4}).isEmpty());
  messages.clear();
  SendPress(mainWindow->command2(4), Qt::RightButton);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(settingsAsked, 1);
}

// 言語 lists each language in its own name; another one is remembered and
// restarts the program in it, the zoom and pace as they are.
TEST_F(Settings, ALanguageChangeIsRememberedAndRestartsInTheNewEdition) {
  MakeControl({Zoom::X2, 2, false}, Pace::Fast);
  WhenSettingsOpen(*control, [](SettingsWindow& w) {
    ASSERT_EQ(w.choice(2)->count(), 2);
    EXPECT_EQ(w.choice(2)->itemText(0), "日本語");
    EXPECT_EQ(w.choice(2)->itemText(1), "English");
    EXPECT_EQ(w.choice(2)->currentText(), "日本語");
    EXPECT_EQ(w.choice(2)->accessibleName(), "言語");
    w.okButton()->click();
  });
  control->OpenWindow();
  EXPECT_TRUE(restarts.empty());
  EXPECT_FALSE(QFile::exists(settingsPath));

  WhenSettingsOpen(*control, [](SettingsWindow& w) {
    Choose(w, 2, 1);
    w.okButton()->click();
  });
  control->OpenWindow();
  EXPECT_EQ(File().value("language"), "en");
  EXPECT_FALSE(File().contains("zoom"));
  EXPECT_FALSE(File().contains("pace"));
  ASSERT_EQ(restarts.size(), 1u);
  EXPECT_EQ(restarts[0].zoom, Zoom::X2);
  EXPECT_EQ(restarts[0].pace, Pace::Fast);
  EXPECT_EQ(restarts[0].language, Language::English);

  // A zoom step restarts without naming a language.
  control->StepZoom(-1);
  ASSERT_EQ(restarts.size(), 2u);
  EXPECT_EQ(restarts[1].language, std::nullopt);
}

// 相手: 原作 by default, 手強い remembered for the next new game, no restart.
TEST_F(Settings, TheOpponentsAreRememberedWithoutARestart) {
  MakeControl({Zoom::X1, 1, false});
  EXPECT_EQ(control->opponents(), Opponents::AsSpecified);
  WhenSettingsOpen(*control, [](SettingsWindow& w) {
    ASSERT_EQ(w.choice(5)->count(), 2);
    EXPECT_EQ(w.choice(5)->accessibleName(), "相手");
    EXPECT_EQ(w.choice(5)->itemText(0), "原作");
    EXPECT_EQ(w.choice(5)->itemText(1), "手強い");
    EXPECT_EQ(w.choice(5)->currentText(), "原作");
    Choose(w, 5, 1);
    w.okButton()->click();
  });
  control->OpenWindow();
  EXPECT_EQ(File().value("opponents"), "planning");
  EXPECT_FALSE(File().contains("pace"));
  EXPECT_TRUE(restarts.empty());
  EXPECT_EQ(control->opponents(), Opponents::Planning);
  EXPECT_EQ(SettingsFile(settingsPath).Read().opponentsOrDefault(), Opponents::Planning);

  // A new control (the next start) opens on what was kept.
  control = std::make_unique<SettingsControl>(
      SettingsFile(settingsPath), ZoomInEffect{}, Pace::Standard, Language::Japanese,
      SettingsFile(settingsPath).Read().opponentsOrDefault());
  WhenSettingsOpen(*control, [](SettingsWindow& w) {
    EXPECT_EQ(w.choice(5)->currentText(), "手強い");
    w.cancelButton()->click();
  });
  control->OpenWindow();
}

TEST(RestartArgumentsTest, OldZoomPaceAndHiddenOptionsGiveWayToTheNewOnes) {
  struct Case {
    QStringList old;
    Zoom zoom;
    Pace pace;
    RestartWith with;
    QStringList expected;
    std::optional<Language> language = std::nullopt;  // a new edition
  };
  const std::vector<Case> cases = {
      {{},
       Zoom::X2,
       Pace::Standard,
       RestartWith::SavedGame,
       {"--scale", "2", "--pace", "1", "--restarted", "--handover"}},
      {{"-platform", "xcb", "--scale", "3", "--pace=4", "--restarted", "--handover"},
       Zoom::Auto,
       Pace::Fast,
       RestartWith::NewDemo,
       {"-platform", "xcb", "--scale", "auto", "--pace", "2", "--demo", "--handover"}},
      {{"--scale=1", "-pace", "2", "--demo", "-style", "fusion"},
       Zoom::X1,
       Pace::Fastest,
       RestartWith::Nothing,
       {"-style", "fusion", "--scale", "1", "--pace", "4", "--handover"}},
      // A --lang given at the start would bring the old edition back: a new
      // language replaces it in every spelling, and without one it stays.
      {{"--lang", "en", "--scale", "2"},
       Zoom::X2,
       Pace::Standard,
       RestartWith::SavedGame,
       {"--scale", "2", "--pace", "1", "--lang", "ja", "--restarted", "--handover"},
       Language::Japanese},
      {{"--lang=ja", "-lang", "ja", "-platform", "xcb"},
       Zoom::X1,
       Pace::Standard,
       RestartWith::Nothing,
       {"-platform", "xcb", "--scale", "1", "--pace", "1", "--lang", "en", "--handover"},
       Language::English},
      {{"--lang", "en"},
       Zoom::X3,
       Pace::Standard,
       RestartWith::Nothing,
       {"--lang", "en", "--scale", "3", "--pace", "1", "--handover"}},
      // A window replay restarts as the same replay.
      {{"--replay", "/r/x.txt", "--scale", "1"},
       Zoom::X2,
       Pace::Standard,
       RestartWith::Nothing,
       {"--replay", "/r/x.txt", "--scale", "2", "--pace", "1", "--handover"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RestartArguments(c.old, c.zoom, c.pace, c.with, c.language), c.expected)
        << c.old.join(' ').toStdString();
}

class RestartTest : public KeptGameTest {
 protected:
  std::vector<QStringList> started;
  bool startWorks = true;

  void TearDown() override {
    keeper->Finish();
    MainWindowTest::TearDown();
  }

  RestartContext Context() {
    RestartContext context;
    context.game = game.get();
    context.keeper = keeper.get();
    context.savedGame = file.get();
    context.program = "/games/tarnel";
    context.arguments = {"-platform", "offscreen"};
    context.startCopy = [this](const QString& program, const QStringList& arguments) {
      EXPECT_EQ(program, "/games/tarnel");
      started.push_back(arguments);
      return startWorks;
    };
    return context;
  }

  // A kept game of lord 1, played (its turns passed) to a player's turn.
  void PlayToAPlayersTurn(int turns) {
    Build(std::make_unique<SeededRandom>(11), {1, 300});
    game->KeepSavedGameIn(keeper.get());
    game->Start(0);
    mainWindow->show();
    RunUntil([&] {
      const bool playersTurn = mainWindow->command1(7)->isEnabled();
      if (game->ended() || (game->turnsBegun() >= turns && playersTurn)) return true;
      if (playersTurn) mainWindow->command1(7)->click();
      return false;
    });
    ASSERT_FALSE(game->ended());
  }

  std::vector<std::string> Roster() {
    platform.written.clear();
    SendKey(mainWindow.get(), Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(platform.written.size(), 1u);
    return platform.written.empty() ? std::vector<std::string>{} : platform.written[0].second;
  }
};

// 続きから遊ぶ: the game given is written in place of the running one's,
// and the new copy resumes it without asking.
TEST_F(RestartTest, AGameGivenInsteadIsWrittenAndResumedByTheNewCopy) {
  PlayToAPlayersTurn(20);
  // Another game: here, the same one with its chronicle shown the other way.
  SavedGame other = *game->snapshot();
  other.chronicleVisible = !other.chronicleVisible;
  RestartContext context = Context();
  context.savedInstead = &other;
  ASSERT_TRUE(StartNewCopy(context, Zoom::X1, Pace::Standard).started);
  ASSERT_EQ(started.size(), 1u);
  EXPECT_TRUE(started[0].contains("--restarted"));
  const SaveReadResult read = file->Read(GameSaveChecks());
  ASSERT_TRUE(read.game) << read.reason;
  EXPECT_EQ(WriteSavedGame(*read.game), WriteSavedGame(other));
}

TEST_F(RestartTest, AZoomChangeMidTurnRestartsOnTheSameTurnWithTheSameRoster) {
  enum class Way { SettingsWindow, CtrlEqual, CtrlMinusInTheChooser };
  for (const Way way : {Way::SettingsWindow, Way::CtrlEqual, Way::CtrlMinusInTheChooser}) {
    SCOPED_TRACE(int(way));
    PlayToAPlayersTurn(30 + 10 * int(way));
    const std::vector<std::string> roster = Roster();
    const std::string turnStart = WriteSavedGame(*game->snapshot());
    const long long turn = game->turnsBegun();

    // As the program does it: the new copy started, this one closed.
    QTemporaryDir configDir;
    const int factor = way == Way::CtrlMinusInTheChooser ? 2 : 1;
    SettingsControl control(SettingsFile(configDir.filePath("tarnel.ini")),
                            {Zoom::Auto, factor, false}, Pace::Standard);
    control.SetFactorOf([factor](Zoom z) { return z == Zoom::Auto ? factor : int(z); });
    control.SetRestart([&](Zoom zoom, Pace pace, std::optional<Language> language) {
      if (StartNewCopy(Context(), zoom, pace, language).started) mainWindow->close();
    });
    control.WatchKeys();
    started.clear();
    QString expectedScale;
    switch (way) {
      case Way::SettingsWindow:
        WhenSettingsOpen(control, [](SettingsWindow& w) {
          Choose(w, 0, 3);
          w.okButton()->click();
        });
        control.OpenWindow();
        expectedScale = "3";
        break;
      case Way::CtrlEqual:
        SendKey(mainWindow.get(), Qt::Key_Equal, Qt::ControlModifier);
        expectedScale = "2";
        break;
      case Way::CtrlMinusInTheChooser:
        // 領内視察 asks who goes: the key comes while the chooser waits.
        onChooser = [&] { SendKey(personChooser.get(), Qt::Key_Minus, Qt::ControlModifier); };
        mainWindow->command1(6)->click();
        onChooser = nullptr;
        expectedScale = "1";
        break;
    }
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0], (QStringList{"-platform", "offscreen", "--scale", expectedScale, "--pace",
                                       "1", "--restarted", "--handover"}));
    EXPECT_TRUE(game->ended());  // this copy is on its way out
    EXPECT_FALSE(personChooser->isVisible());

    // The new copy: no question, the same turn, the same roster.
    keeper->Finish();
    mainWindow->Detach();
    Build(std::make_unique<SeededRandom>(99), {1, 300});
    LordSelection lordSelection;
    ASSERT_TRUE(BeginGame(*game, lordSelection, *file, *keeper, GameSaveChecks(),
                          Beginning::ResumeWithoutAsking));
    mainWindow->show();
    EXPECT_EQ(WriteSavedGame(game->Capture()), turnStart);
    EXPECT_EQ(game->turnsBegun(), turn);
    EXPECT_TRUE(mainWindow->command1(7)->isEnabled());
    EXPECT_EQ(Roster(), roster);
    mainWindow->Detach();
  }
}

// English chosen in the settings window mid-game: the new copy is started
// in English (--lang en in place of the old --lang ja) and resumes the very
// turn, its chronicle now in English.
TEST_F(RestartTest, ALanguageChangeMidTurnRestartsOnTheSameTurnInTheNewEdition) {
  PlayToAPlayersTurn(30);
  const std::string turnStart = WriteSavedGame(*game->snapshot());
  const long long turn = game->turnsBegun();
  QTemporaryDir configDir;
  SettingsControl control(SettingsFile(configDir.filePath("tarnel.ini")), {Zoom::Auto, 1, false},
                          Pace::Standard);
  control.SetFactorOf([](Zoom) { return 1; });
  control.SetRestart([&](Zoom zoom, Pace pace, std::optional<Language> language) {
    RestartContext context = Context();
    context.arguments << "--lang"
                      << "ja";
    if (StartNewCopy(context, zoom, pace, language).started) mainWindow->close();
  });
  started.clear();
  WhenSettingsOpen(control, [](SettingsWindow& w) {
    Choose(w, 2, 1);
    w.okButton()->click();
  });
  control.OpenWindow();
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0], (QStringList{"-platform", "offscreen", "--scale", "auto", "--pace", "1",
                                     "--lang", "en", "--restarted", "--handover"}));
  EXPECT_TRUE(game->ended());

  // The new copy, in English (and this test's process back in Japanese after).
  keeper->Finish();
  mainWindow->Detach();
  struct BackToJapanese {
    ~BackToJapanese() { ClearEdition(); }
  } back;
  ASSERT_TRUE(UseEdition(Language::English));
  Build(std::make_unique<SeededRandom>(99), {1, 300});
  game->SetWording(EditionWording());
  LordSelection lordSelection;
  ASSERT_TRUE(BeginGame(*game, lordSelection, *file, *keeper, GameSaveChecks(),
                        Beginning::ResumeWithoutAsking));
  mainWindow->show();
  EXPECT_EQ(WriteSavedGame(game->Capture()), turnStart);
  EXPECT_EQ(game->turnsBegun(), turn);
  ASSERT_GT(mainWindow->list1()->count(), 0);
  EXPECT_EQ(mainWindow->list1()->item(0)->text(), "*** 210 ***");
  for (int i = 0; i < mainWindow->list1()->count(); ++i)
    EXPECT_FALSE(HasJapaneseScript(mainWindow->list1()->item(i)->text()))
        << mainWindow->list1()->item(i)->text().toStdString();
  mainWindow->Detach();
}

TEST_F(RestartTest, ADemoRestartsAsANewDemoAndAFailureKeepsThisCopyRunning) {
  Build(std::make_unique<SeededRandom>(5), {1, 300});
  game->KeepSavedGameIn(keeper.get());
  game->Start(LordSelection::kDemo);
  EXPECT_TRUE(StartNewCopy(Context(), Zoom::X2, Pace::Fast).started);
  ASSERT_EQ(started.size(), 1u);
  EXPECT_TRUE(started[0].contains("--demo"));
  EXPECT_EQ(started[0].last(), "--handover");
  keeper->Finish();
  EXPECT_FALSE(file->exists()) << "a demo is never saved";

  // No game yet (the splash, the selection): the same command line alone.
  RestartContext before = Context();
  before.game = nullptr;
  EXPECT_TRUE(StartNewCopy(before, Zoom::X2, Pace::Standard).started);
  EXPECT_EQ(started.back(),
            (QStringList{"-platform", "offscreen", "--scale", "2", "--pace", "1", "--handover"}));

  // The program would not start: this copy says so and goes on.
  mainWindow->Detach();
  PlayToAPlayersTurn(20);
  startWorks = false;
  const RestartResult failed = StartNewCopy(Context(), Zoom::X2, Pace::Standard);
  EXPECT_FALSE(failed.started);
  EXPECT_TRUE(failed.failure.contains("再起動できませんでした")) << failed.failure.toStdString();

  // The game cannot be written: nothing is started at all.
  startWorks = true;
  started.clear();
  QFile::remove(file->path());
  ASSERT_TRUE(QDir().mkpath(file->path() + "/in-the-way"));  // a folder where the file goes
  const RestartResult unsaved = StartNewCopy(Context(), Zoom::X2, Pace::Standard);
  EXPECT_FALSE(unsaved.started);
  EXPECT_TRUE(unsaved.failure.contains("保存できなかった")) << unsaved.failure.toStdString();
  EXPECT_TRUE(started.empty());
}

// A game played without saves (a read-only data folder, told at start):
// a zoom or language change cannot hand it over, so nothing restarts, the
// player is told, and the game goes on here (before, the new copy showed
// the lord selection and the war was gone).
TEST_F(RestartTest, AGameWithoutSavesIsNeverDroppedByARestart) {
  Build(std::make_unique<SeededRandom>(11), {1, 300});
  // Before the game begins (the continue question, the selection) there is
  // nothing to lose: the restart goes ahead.
  EXPECT_TRUE(StartNewCopy(Context(), Zoom::X2, Pace::Standard).started);
  game->Start(0);  // no saved game kept
  mainWindow->show();
  ASSERT_FALSE(game->snapshot());
  started.clear();
  for (const std::optional<Language> language :
       {std::optional<Language>(), std::optional(Language::English)}) {
    const RestartResult result = StartNewCopy(Context(), Zoom::X2, Pace::Standard, language);
    EXPECT_FALSE(result.started);
    EXPECT_TRUE(result.failure.contains("ゲームが失われます")) << result.failure.toStdString();
  }
  EXPECT_TRUE(started.empty());
  EXPECT_FALSE(game->ended());
}

}  // namespace
}  // namespace tarnel::ui::testing
