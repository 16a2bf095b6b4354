#pragma once
// A recorded game played again in the windows: the computer's turns run on
// the main window's timer as always; the player's decisions are made by
// themselves a moment apart; the chooser shows the recorded person briefly
// before it closes; messages close by themselves. Esc or closing the main
// window ends the replay. A decision the record cannot make is told with
// its line and reason, and the replay ends.

#include <QObject>
#include <QString>
#include <QTimer>

class QWidget;

#include "game/Replay.h"
#include "platform/ReplayFolder.h"

namespace tarnel::ui {

class MainWindow;
class PersonChooser;
class QtGameView;

// At the standard pace; the chosen pace (ui/Pace) divides them, as it does
// the computer's turns and the messages that close by themselves.
struct ReplayPace {
  int decisionMs = 700;  // between two of the player's decisions
  int choiceMs = 900;  // the chooser showing the recorded answer
};

// Why a record cannot be played, for a box of the game's: the file, the
// line (0: the file as a whole) and the reader's reason.
QString UnreadableRecordText(const QString& path, const LoadedRecord& loaded);

// The main window as a replay's: `title` in the title bar and the task bar,
// and a mark on the window itself, so that it is never taken for a game in
// play (a replay may run beside one).
void MarkAsReplay(QWidget& mainWindow, const QString& title);

class WindowReplay : public QObject, public Replayer {
  Q_OBJECT

 public:
  WindowReplay(QtGameView& shown, MainWindow& main, PersonChooser& chooser, GameRecord record,
               ReplayPace pace = {});
  ~WindowReplay() override;

  // The game, made with this view, is started where the record begins and
  // the player's decisions begin. False (with the refusal told) when the
  // record's draws cannot be had.
  bool Start(Game& game, RandomSource& random);
  // How the replay stopped: the record is over, the game ended, or refused.
  Step lastStep() const { return lastStep_; }
  // No decision is made while a window outside the game (the settings, a
  // menu) is open; the main window's turn clock tells it.
  void Hold(bool held) { held_ = held; }
  // The record is played: 記録はここまでです。 until OK, then the main window
  // closes. Whatever ends the program meanwhile (Esc, a close, a restart, a
  // logout) ends it here too, and nothing unwinds further.
  void TellRecordPlayed();

  void ShowMessage(const std::string& text, PersonId person, const Picture& portrait,
                   bool autoClose) override;
  void ShowMessageEndingInPath(const std::string& text, const std::string& pathLine,
                               const Picture& portrait) override;

 signals:
  // The record is played to its end and the game waits for the player.
  void recordPlayed();

 protected:
  void ShowChoice(const ChooserRequest& request, PersonId chosen) override;
  void OnRefused() override;

 private:
  // The replay's stage of the key router: true when it took the event.
  bool GuardInput(QObject* watched, QEvent* event);
  void OnPace();

  QtGameView& shown_;
  MainWindow& main_;
  PersonChooser& chooser_;
  ReplayPace pace_;
  QTimer pacer_;
  Step lastStep_ = Step::Decided;
  bool held_ = false;
};

}  // namespace tarnel::ui
