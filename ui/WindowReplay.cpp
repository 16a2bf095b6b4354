#include "ui/WindowReplay.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>

#include "TarnelVersion.h"
#include "platform/SystemNames.h"
#include "ui/KeyRouter.h"
#include "ui/MainWindow.h"
#include "ui/MessageWindow.h"
#include "ui/Pace.h"
#include "ui/PersonChooser.h"
#include "ui/QtGameView.h"
#include "ui/SaveTexts.h"
#include "ui/Style.h"

namespace tarnel::ui {

WindowReplay::WindowReplay(QtGameView& shown, MainWindow& main, PersonChooser& chooser,
                           GameRecord record, ReplayPace pace)
    : Replayer(shown, std::move(record)),
      shown_(shown),
      main_(main),
      chooser_(chooser),
      pace_(pace) {
  connect(&pacer_, &QTimer::timeout, this, &WindowReplay::OnPace);
  // Whatever holds the computer back (a menu, the settings window, the list
  // of replays) holds the recorded decisions too.
  connect(&main_.clock(), &TurnClock::heldChanged, this, &WindowReplay::Hold);
  // First of every key's stages: Esc ends the replay from any of the game's
  // windows, and the player's decisions never reach the game.
  KeyRouter::Instance().Add(
      KeyRouter::Stage::ReplayGuard, this,
      [this](QObject* watched, QEvent* event) { return GuardInput(watched, event); });
}

WindowReplay::~WindowReplay() { KeyRouter::Instance().Remove(KeyRouter::Stage::ReplayGuard, this); }

bool WindowReplay::Start(Game& game, RandomSource& random) {
  // A record of another version may be another game under these rules: it
  // is played through unseen first, so a different game is never shown.
  if (!record().gameVersion.empty() && record().gameVersion != kVersion && record().at)
    if (auto refusal = CheckRecordPlays(record(), game.assets())) RefuseBeforeBeginning(*refusal);
  if (!Begin(game, random)) return false;
  pacer_.start(PacedMs(pace_.decisionMs));
  return true;
}

void WindowReplay::ShowMessage(const std::string& text, PersonId person, const Picture& portrait,
                               bool) {
  // Nobody is there to press OK: every message closes by itself.
  Replayer::ShowMessage(text, person, portrait, true);
}

void WindowReplay::ShowMessageEndingInPath(const std::string& text, const std::string& pathLine,
                                           const Picture& portrait) {
  Replayer::ShowMessage(text + "\r\n" + pathLine, 0, portrait, true);
}

void WindowReplay::ShowChoice(const ChooserRequest& request, PersonId chosen) {
  if (shown_.ending()) throw ProgramEnded{};
  chooser_.ShowChoice(request, &main_, chosen, PacedMs(pace_.choiceMs));
  if (shown_.ending()) throw ProgramEnded{};
}

void WindowReplay::OnPace() {
  // One decision a beat; the computer's turns run on the main window's timer.
  if (held_) return;
  // A pace chosen meanwhile holds from the next beat.
  if (pacer_.interval() != PacedMs(pace_.decisionMs)) pacer_.setInterval(PacedMs(pace_.decisionMs));
  const Step step = Advance(false);
  if (step == Step::Decided || step == Step::ComputersTurn || step == Step::Busy) return;
  lastStep_ = step;
  pacer_.stop();
  if (step == Step::Waiting) emit recordPlayed();
}

void WindowReplay::TellRecordPlayed() {
  // Called from the event loop, outside every handler of the game: the
  // message's end of the program must stop here.
  try {
    if (!shown_.ending())
      inner().ShowMessage(QCoreApplication::translate("main", "記録はここまでです。").toStdString(),
                          0, Picture(), false);
  } catch (const ProgramEnded&) {
    return;
  }
  main_.close();
}

void WindowReplay::OnRefused() {
  pacer_.stop();
  lastStep_ = Step::Refused;
  if (shown_.ending()) return;
  // The computer's turns run on the main window's timer: held, so that none
  // plays on (and shows its messages over this one) while the refusal is read.
  main_.clock().Hold(true);
  const ReplayRefusal& refusal = *this->refusal();
  std::string text =
      QCoreApplication::translate("WindowReplay", "記録を再生できません。").toStdString() + "\r\n";
  if (!refusal.otherVersion.empty())
    text += QCoreApplication::translate("WindowReplay",
                                        "この記録は別の版の Tarnel（%1）で作られました。"
                                        "この版の規則では同じゲームになりません。")
                .arg(QString::fromStdString(refusal.otherVersion))
                .toStdString() +
            "\r\n";
  text += (AtLine(refusal.line) + RecordProblemText(refusal.problem, refusal.reason)).toStdString();
  // Told until OK, then the program ends: the game cannot go on as recorded.
  try {
    inner().ShowMessage(text, 0, Picture(), false);
  } catch (const ProgramEnded&) {
  }
  inner().EndProgram();
}

QString UnreadableRecordText(const QString& path, const LoadedRecord& loaded) {
  QString text = QCoreApplication::translate("WindowReplay", "記録を読み込めませんでした。\n%1\n")
                     .arg(ShownName(path));
  text += AtLine(loaded.line);
  if (loaded.saveProblem) return text + SaveProblemText(*loaded.saveProblem);
  return text + RecordProblemText(loaded.problem, loaded.reason);
}

void MarkAsReplay(QWidget& mainWindow, const QString& title) {
  mainWindow.setWindowTitle(title);
  // Above the map's top edge, between the help picture and the panel.
  const QString mark = QCoreApplication::translate("WindowReplay", "記録再生");
  QLabel* label = MakeLabel(&mainWindow, "ReplayMark", QRect(400, 12, 96, 24), mark,
                            {GameFont(12), Qt::white, kFrameRed, Qt::AlignCenter, false});
  label->setAccessibleName(mark);
  label->setAccessibleDescription(title);
  label->show();
}

namespace {

// A key or a press the rules would take as the player's decision: the F
// keys and the commands' other keys, Ctrl+L, Ctrl+P and Ctrl+D, a button or
// a province pressed. Ctrl+G, the settings keys and the context menu carry
// none and stay.
bool IsDecision(const QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      const auto* key = static_cast<const QKeyEvent*>(event);
      const Qt::KeyboardModifiers held =
          key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
      if (held == Qt::NoModifier) return key->key() != Qt::Key_Menu;
      return held == Qt::ControlModifier &&
             (key->key() == Qt::Key_L || key->key() == Qt::Key_P || key->key() == Qt::Key_D);
    }
    default: return false;
  }
}

}  // namespace

bool WindowReplay::GuardInput(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && !shown_.ending()) {
    pacer_.stop();
    main_.close();
    return true;
  }
  // The record makes every decision: what the player presses in the main
  // window meanwhile is not passed on, or the game would leave the record.
  auto* widget = qobject_cast<QWidget*>(watched);
  return widget && widget->window() == &main_ && IsDecision(event);
}

}  // namespace tarnel::ui
