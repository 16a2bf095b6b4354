#include "Monkey.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <optional>

#include "Check.h"
#include "CheckedView.h"
#include "game/Game.h"
#include "platform/QtPlatform.h"
#include "support/ShownTexts.h"
#include "ui/Edition.h"
#include "ui/LordSelection.h"
#include "ui/MessageWindow.h"
#include "ui/ModalWindow.h"
#include "ui/PersonChooser.h"
#include "ui/Pixels.h"
#include "ui/QtGameView.h"
#include "ui/SettingsControl.h"
#include "ui/Splash.h"
#include "world/RandomSource.h"

namespace tarnel::monkey {

namespace {

// The real files, counted: a save into the monkey's own folder must never fail.
class CountingPlatform final : public Platform {
 public:
  CountingPlatform(const QString& folder, MonkeyTally& tally) : real_(folder), tally_(tally) {}
  LocalDateTime Now() override { return real_.Now(); }
  void SetEncoding(FileEncoding encoding) { real_.SetEncoding(encoding); }
  WriteResult WriteTextFile(const std::string& fileName,
                            const std::vector<std::string>& lines) override {
    WriteResult result = real_.WriteTextFile(fileName, lines);
    ++(result.ok ? tally_.exportsWritten : tally_.exportsFailed);
    return result;
  }

 private:
  QtPlatform real_;
  MonkeyTally& tally_;
};

const char* EndName(GameEnd end) {
  switch (end) {
    case GameEnd::Running: return "running";
    case GameEnd::Unified: return "unified";
    case GameEnd::Defeated: return "defeated";
    case GameEnd::FactionFell: return "faction fell";
    case GameEnd::YearLimit: return "year limit";
    case GameEnd::Closed: return "closed";
  }
  return "?";
}

long long NowMs() { return QDateTime::currentMSecsSinceEpoch(); }

// The first text in the window that is not English: titles, labels,
// buttons, tooltips, names for screen readers, and the chronicle's newest
// lines (the older ones were looked at when they were new).
std::optional<QString> JapaneseIn(QWidget* window) {
  for (const auto& [w, texts] : testing::ShownTexts(window, 20))
    for (const QString& text : texts)
      if (ui::HasJapaneseScript(text) && text != QStringLiteral("日本語"))
        return w->objectName() + QStringLiteral(": ") + text;
  return std::nullopt;
}

struct KeyChoice {
  int key;
  const char* name;
};

// Weighted towards what the windows answer to; letters stand for the rest.
constexpr KeyChoice kGameKeys[] = {
    {Qt::Key_F1, "F1"},
    {Qt::Key_F2, "F2"},
    {Qt::Key_F3, "F3"},
    {Qt::Key_F4, "F4"},
    {Qt::Key_F5, "F5"},
    {Qt::Key_F6, "F6"},
    {Qt::Key_F7, "F7"},
    {Qt::Key_F8, "F8"},
    {Qt::Key_F9, "F9"},
    {Qt::Key_F10, "F10"},
    {Qt::Key_F11, "F11"},
    {Qt::Key_F12, "F12"},
    {Qt::Key_L, "L"},
    {Qt::Key_P, "P"},
    {Qt::Key_D, "D"},
    {Qt::Key_Return, "Enter"},
    {Qt::Key_Enter, "KeypadEnter"},
    {Qt::Key_Escape, "Escape"},
    {Qt::Key_Space, "Space"},
    {Qt::Key_Tab, "Tab"},
    {Qt::Key_Left, "Left"},
    {Qt::Key_Right, "Right"},
    {Qt::Key_Up, "Up"},
    {Qt::Key_Down, "Down"},
};

// The settings keys, from every window: Ctrl+, and the zoom steps. Rarer
// than the others, since a zoom change ends the game (the program restarts).
constexpr KeyChoice kSettingsKeys[] = {
    {Qt::Key_Comma, ","}, {Qt::Key_Comma, ","}, {Qt::Key_Comma, ","}, {Qt::Key_Equal, "="},
    {Qt::Key_Plus, "+"},  {Qt::Key_Minus, "-"}, {Qt::Key_0, "0"},
};

}  // namespace

// One run of the program: its five windows, the view and the game, wired as
// the program wires them.
struct Session {
  Session(const ui::LoadedAssets& assets, std::uint64_t seed, ui::MainWindowTiming timing,
          const QString& folder, MonkeyTally& tally, std::function<void(bool)> check)
      : mainWindow(assets, timing),
        view(mainWindow, personChooser, messageWindow),
        checked(view, [check](CheckPoint point) { check(point == CheckPoint::NewYear); }),
        random(seed),
        platform(folder, tally),
        game(checked, random, platform, assets.game),
        settings(SettingsFile(folder + "/tarnel.ini"), {Zoom::Auto, 1, false}, Pace::Standard) {
    // The edition's words, as the program sets them.
    game.SetWording(ui::EditionWording());
    platform.SetEncoding(ui::EditionWording().ExportEncoding());
    lordSelection.SetGameIcon(assets.gameIcon);
    personChooser.SetGameIcon(assets.gameIcon);
    splash.SetGameIcon(assets.gameIcon);
    splash.SetTitlePicture(assets.title);
    messageWindow.SetGameIcon(assets.gameIcon);
    mainWindow.Attach(&game);
    // As the program wires them; a restart closes the main window as the
    // program does, and no process is started.
    settings.WatchKeys();
    settings.SetWindowShown([this, &tally](bool shown) {
      if (shown) ++tally.settingsWindows;
      mainWindow.HoldComputer(shown);
    });
    QObject::connect(&mainWindow, &ui::MainWindow::settingsRequested, &settings,
                     &ui::SettingsControl::OpenWindow);
    settings.SetRestart([this, &tally](Zoom, Pace, std::optional<ui::Language>) {
      ++tally.restarts;
      if (mainWindow.isVisible())
        mainWindow.close();
      else
        ui::ModalWindow::AbortModals();
    });
  }

  ui::MainWindow mainWindow;
  ui::PersonChooser personChooser;
  ui::Splash splash;
  ui::MessageWindow messageWindow;
  ui::LordSelection lordSelection;
  ui::QtGameView view;
  CheckedView checked;
  SeededRandom random;
  CountingPlatform platform;
  Game game;
  ui::SettingsControl settings;
  sim::InvariantChecker checker;
};

Monkey::Monkey(MonkeyOptions options, const ui::LoadedAssets& assets, QString exportFolder)
    : options_(options),
      assets_(assets),
      exportFolder_(std::move(exportFolder)),
      rng_(options.seed) {}

Monkey::~Monkey() = default;

bool Monkey::Run() {
  ScheduleStep(nullptr);
  while (!stopped_) PlayOneGame();
  return failures_.empty();
}

void Monkey::PlayOneGame() {
  ui::ModalWindow::ResetAbort();
  const std::uint64_t gameSeed = rng_();
  ++gameIndex_;
  ++tally_.games;
  if (options_.verbose)
    qInfo("game %ld, draws seeded %llu", gameIndex_, (unsigned long long)gameSeed);
  session_ = std::make_unique<Session>(
      assets_, gameSeed, ui::MainWindowTiming{options_.computerTickMs, 300}, exportFolder_, tally_,
      [this](bool newYear) { OnCheckPoint(newYear); });
  Session& s = *session_;
  s.view.SetExitRequest([] {});  // the monkey goes on with a new game
  s.mainWindow.SetDocumentOpener([this](const QString&) { ++tally_.linksOpened; });
  connect(&s.messageWindow, &ui::ModalWindow::opened, this, [this, &s] {
    ++tally_.messages;
    CheckEnglish(&s.messageWindow);
  });
  connect(&s.personChooser, &ui::ModalWindow::opened, this, [this, &s] {
    ++tally_.choosers;
    CheckEnglish(&s.personChooser);
  });

  s.splash.RunSplash();
  int selection = ui::LordSelection::kQuit;
  if (!s.view.ending())
    selection = s.lordSelection.Select({ui::ToQImage(assets_.game.rosterPortraits[1]),
                                        ui::ToQImage(assets_.game.rosterPortraits[2]),
                                        ui::ToQImage(assets_.game.rosterPortraits[3])});
  if (selection == ui::LordSelection::kQuit) {
    if (!s.view.ending()) ++tally_.quitAtSelection;
  } else {
    if (selection == ui::LordSelection::kDemo) ++tally_.demoGames;
    lastTurnStamp_ = NowMs();
    busySince_ = 0;
    s.game.Start(selection);
    if (!s.game.ended() && !s.view.ending()) {
      s.mainWindow.CentreOnScreen();
      s.mainWindow.show();
      QEventLoop loop;
      connect(&s.view, &ui::QtGameView::programEnding, &loop, &QEventLoop::quit);
      loop.exec();
    }
    ++tally_.ends[EndName(s.game.end())];
  }
  CheckAfterGame();
  s.mainWindow.Detach();
  session_.reset();
}

void Monkey::CheckAfterGame() {
  Session& s = *session_;
  if (!ui::ModalWindow::OpenWindows().empty()) Fail("a game window is still waiting after the end");
  if (QApplication::activeModalWidget()) Fail("a modal window is still on screen after the end");
  // A player who quits at the selection ends the program before the game
  // begins; only a game that ran has timers to stop.
  if (s.view.ending() && (s.mainWindow.timer1().isActive() || s.mainWindow.timer2().isActive()))
    Fail("the main window's timers still run after the end");
  if (s.game.busy()) Fail("a handler still runs after the end");
  // Every way out but the monkey's own close ends the program; a game
  // that was started and is over has recorded how.
  if (s.view.ending() && s.game.world().year != 0 && s.game.end() == GameEnd::Running)
    Fail("the program ended but the game does not know how");
}

void Monkey::ScheduleStep(QWidget* target) {
  if (stopped_) return;
  int delay = Below(5);
  if (target && target == session_->splash.window()) delay = 50;  // the splash only waits
  if (Uniform() < 1.0 / 1500) {
    // Hands off for a while: messages close by themselves, the computer plays on.
    delay = 3100;
    ++tally_.pauses;
    Note("pause 3.1 s");
  }
  QTimer::singleShot(delay, this, [this] { Step(); });
}

QWidget* Monkey::Target() const {
  if (!session_) return nullptr;
  // An open menu or list of choices has the input, as on a desktop.
  if (QWidget* popup = QApplication::activePopupWidget()) return popup;
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  if (session_->mainWindow.isVisible()) return &session_->mainWindow;
  return nullptr;
}

void Monkey::Step() {
  if (stopped_) return;
  ++heartbeat_;
  QWidget* target = Target();
  // The next input is due whatever this one opens: a modal window runs the
  // event loop, and the monkey goes on inside it.
  ScheduleStep(target);
  if (!target) return;
  if (tally_.inputs >= options_.inputs) {
    Stop();
    return;
  }
  if (target == &session_->mainWindow) {
    CheckIdleMainWindow();
    if (stopped_) return;
    if (NowMs() - lastTurnStamp_ > options_.stallSeconds * 1000L) {
      Fail("no turn began for " + std::to_string(options_.stallSeconds) + " s");
      return;
    }
  }
  if (qobject_cast<QMessageBox*>(target)) ++tally_.questionBoxes;
  ++tally_.inputs;
  const bool mainWindow = target == &session_->mainWindow;
  const double roll = Uniform();
  if (roll < (mainWindow ? 0.0003 : 0.004))
    RequestClose(target);
  else if (roll < 0.55)
    PressKey(target);
  else
    PressMouse(target);
}

void Monkey::PressKey(QWidget* target) {
  ++tally_.keys;
  int key;
  std::string name;
  if (Uniform() < 0.2) {
    const int letter = Below(26);
    key = Qt::Key_A + letter;
    name = std::string(1, char('A' + letter));
  } else {
    const KeyChoice& c = kGameKeys[std::size_t(Below(int(std::size(kGameKeys))))];
    key = c.key;
    name = c.name;
  }
  Qt::KeyboardModifiers modifiers;
  if (Uniform() < 0.004) {
    const KeyChoice& c = kSettingsKeys[std::size_t(Below(int(std::size(kSettingsKeys))))];
    key = c.key;
    name = c.name;
    modifiers = Qt::ControlModifier;
  } else if (qobject_cast<ui::LordSelection*>(target) && Uniform() < 0.03) {
    // Now and then the selection gets the demo's key, so demo games and
    // their victory sequence come up too.
    key = Qt::Key_Return;
    name = "Enter";
    modifiers = Qt::ControlModifier;
  } else {
    if (Uniform() < 0.3) modifiers |= Qt::ControlModifier;
    if (Uniform() < 0.15) modifiers |= Qt::ShiftModifier;
    if (Uniform() < 0.03) modifiers |= Qt::AltModifier;
  }
  Note(std::string(modifiers & Qt::ControlModifier ? "Ctrl+" : "") +
       (modifiers & Qt::ShiftModifier ? "Shift+" : "") +
       (modifiers & Qt::AltModifier ? "Alt+" : "") + name + " to " +
       target->objectName().toStdString());
  QString text;
  if (key >= Qt::Key_A && key <= Qt::Key_Z && !(modifiers & Qt::ControlModifier))
    text = QChar(modifiers & Qt::ShiftModifier ? key : key + 32);
  // Keys go where the system sends them: the focused control of the window.
  QWidget* focus = target->focusWidget();
  QPointer<QWidget> receiver = focus && focus->isVisible() ? focus : target;
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(receiver, &press);
  if (!receiver) return;
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(receiver, &release);
}

void Monkey::PressMouse(QWidget* target) {
  ++tally_.presses;
  QPoint at(Below(target->width()), Below(target->height()));
  // A quarter of the presses aim at a control, so small ones are hit too.
  if (Uniform() < 0.25) {
    std::vector<QWidget*> controls;
    for (QWidget* child : target->findChildren<QWidget*>())
      if (child->isVisible() && child->width() > 0 && child->height() > 0)
        controls.push_back(child);
    if (!controls.empty()) {
      QWidget* control = controls[std::size_t(Below(int(controls.size())))];
      at = control->mapTo(target, QPoint(Below(control->width()), Below(control->height())));
    }
  }
  const double b = Uniform();
  const Qt::MouseButton button = b < 0.7    ? Qt::LeftButton
                                 : b < 0.95 ? Qt::RightButton
                                            : Qt::MiddleButton;
  QWidget* hit = target->childAt(at);
  QPointer<QWidget> receiver = hit ? hit : target;
  Note(std::string(button == Qt::LeftButton    ? "left"
                   : button == Qt::RightButton ? "right"
                                               : "middle") +
       " press at " + std::to_string(at.x()) + "," + std::to_string(at.y()) + " on " +
       target->objectName().toStdString() + "/" + receiver->objectName().toStdString());
  const QPointF local = receiver->mapFrom(target, at);
  const QPointF global = target->mapToGlobal(QPointF(at));
  QMouseEvent press(QEvent::MouseButtonPress, local, global, button, button, Qt::NoModifier);
  QApplication::sendEvent(receiver, &press);
  if (!receiver) return;
  QMouseEvent release(QEvent::MouseButtonRelease, local, global, button, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(receiver, &release);
  // A right click asks for a context menu, as the system does after it;
  // only now and then, since the menu takes the inputs that follow.
  if (!receiver || button != Qt::RightButton || Uniform() >= 0.2) return;
  QContextMenuEvent menu(QContextMenuEvent::Mouse, local.toPoint(), global.toPoint());
  QApplication::sendEvent(receiver, &menu);
}

void Monkey::RequestClose(QWidget* target) {
  ++tally_.closeRequests;
  Note("close request to " + target->objectName().toStdString());
  target->close();
}

void Monkey::CheckIdleMainWindow() {
  Session& s = *session_;
  const Game& game = s.game;
  if (game.ended() || s.view.ending()) return;
  // A window that has just decided is hidden a moment before its wait
  // returns; a handler still running seconds later with nothing on screen
  // waits for something the player cannot give.
  if (game.busy()) {
    if (busySince_ == 0) busySince_ = NowMs();
    if (NowMs() - busySince_ > 2000) Fail("a handler is running but no window of it is on screen");
    return;
  }
  busySince_ = 0;
  const WorldState& w = game.world();
  for (int k = 0; k < 8; ++k)
    if (s.mainWindow.command1(k)->isEnabled() != game.commandButtons()[std::size_t(k)])
      return Fail("button " + std::to_string(k) + " on screen differs from the game's");
  if (s.mainWindow.timer1().isActive() != game.computerTimerArmed())
    return Fail("Timer1 on screen differs from the game's");
  if (game.computerTimerArmed() == (w.currentLord == w.playerLord))
    return Fail("between turns, the computer's timer must run exactly on turns not the player's");
  if (s.mainWindow.list1()->count() != int(w.chronicle.size()))
    return Fail("the chronicle list has " + std::to_string(s.mainWindow.list1()->count()) +
                " lines, the game " + std::to_string(w.chronicle.size()));
  if (s.mainWindow.list1()->isHidden() == game.chronicleVisible())
    return Fail("the chronicle's visibility differs from the game's");
  if (w.currentProvince >= 1 && w.currentProvince <= kProvinces &&
      s.mainWindow.shapeTrg()->pos() != s.mainWindow.command2(w.currentProvince - 1)->pos())
    return Fail("the marker is not on the current province's icon");
  CheckEnglish(&s.mainWindow);
}

void Monkey::CheckEnglish(QWidget* window) {
  if (!options_.english) return;
  if (const auto japanese = JapaneseIn(window))
    Fail("kana or kanji in the English edition: " + japanese->toStdString());
}

void Monkey::OnCheckPoint(bool newYear) {
  if (stopped_ || !session_) return;
  Session& s = *session_;
  const std::string broken =
      newYear ? s.checker.AtNewYear(s.game) : s.checker.AfterTurnBegun(s.game);
  if (newYear) {
    ++tally_.newYears;
    tally_.latestYear = std::max(tally_.latestYear, s.game.world().year);
  } else {
    ++tally_.turns;
    lastTurnStamp_ = NowMs();
  }
  if (!broken.empty())
    Fail(std::string(newYear ? "at the new year " : "after a turn began ") +
         std::to_string(s.game.world().year) + ": " + broken);
}

void Monkey::Fail(const std::string& what) {
  if (stopped_ && !failures_.empty()) return;  // the first break tells the story
  failures_.push_back("game " + std::to_string(gameIndex_) + ", input " +
                      std::to_string(tally_.inputs) + ": " + what);
  Stop();
}

void Monkey::Stop() {
  if (stopped_) return;
  stopped_ = true;
  // The player's way out: every open window gives up and the game unwinds.
  if (session_ && !session_->view.ending()) session_->mainWindow.close();
}

void Monkey::Note(std::string input) {
  std::lock_guard lock(recentMutex_);
  recent_.push_back(std::to_string(tally_.inputs) + ": " + std::move(input));
  if (recent_.size() > 25) recent_.pop_front();
}

std::vector<std::string> Monkey::RecentInputs() const {
  std::lock_guard lock(recentMutex_);
  return {recent_.begin(), recent_.end()};
}

}  // namespace tarnel::monkey
