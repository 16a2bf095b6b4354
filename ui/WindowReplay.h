#pragma once
// A recorded game played again in the windows: the computer's turns run on
// the main window's timer as always; the player's decisions are made by
// themselves a moment apart; the chooser shows the recorded person briefly
// before it closes; messages close by themselves. Esc or closing the main
// window ends the replay. A decision the record cannot make is told with
// its line and reason, and the replay ends.

#include <QObject>
#include <QTimer>

#include "game/Replay.h"

namespace tarnel::ui {

class Form1;
class Form3;
class Form5;
class QtGameView;

struct ReplayPace {
  int decisionMs = 700;  // between two of the player's decisions
  int choiceMs = 900;  // the chooser showing the recorded answer
  int messageMs = 3000;  // a message before it closes by itself
};

class WindowReplay : public QObject, public Replayer {
  Q_OBJECT

 public:
  WindowReplay(QtGameView& shown, Form1& main, Form3& chooser, Form5& message, GameRecord record,
               ReplayPace pace = {});
  ~WindowReplay() override;

  // The game, made with this view, is started where the record begins and
  // the player's decisions begin. False (with the refusal told) when the
  // record's draws cannot be had.
  bool Start(Game& game, RandomSource& random);
  // How the replay stopped: the record is over, the game ended, or refused.
  Step lastStep() const { return lastStep_; }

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
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OnPace();

  QtGameView& shown_;
  Form1& main_;
  Form3& chooser_;
  ReplayPace pace_;
  QTimer pacer_;
  Step lastStep_ = Step::Decided;
};

}  // namespace tarnel::ui
