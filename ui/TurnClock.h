#pragma once
// The main window's turn clock: Timer1, the computer's turn, and Timer2,
// the marker's blinking, with everything that may hold the computer back
// (a tick still being handled, a notice on screen, a menu or a window open
// over the game) and the notices that wait for a quiet moment. One rule,
// MayTick, says whether a computer turn may begin now; every arming asks it.

#include <QObject>
#include <QString>
#include <QTimer>

#include <vector>

namespace tarnel {
class Game;
}

namespace tarnel::ui {

// The intervals of the two timers at the standard pace. Tests may play
// faster; the game always runs with these defaults, the computer's turn
// divided by the player's pace (ui/Pace.h).
struct MainWindowTiming {
  int computerTickMs = 100;  // Timer1, the computer's turn
  int blinkMs = 300;  // Timer2, the marker
};

class TurnClock : public QObject {
  Q_OBJECT

 public:
  explicit TurnClock(MainWindowTiming timing, QObject* parent = nullptr);

  // Every tick and blink from here on goes to this game.
  void Attach(Game* game);
  // The program is ending: the timers stop and nothing reaches the game again.
  void Detach();
  // The game that events go to; null before Attach and after Detach.
  Game* game() const { return detached_ ? nullptr : game_; }
  bool detached() const { return detached_; }
  // The game the window shows, also once the program is ending (its names
  // stay readable); null before Attach.
  const Game* shownGame() const { return game_; }

  // The rules arm or disarm the computer's turn; a held clock remembers it
  // and arms when the hold ends.
  void SetComputerArmed(bool armed);
  // While held (a menu or a window over the game), no computer turn begins;
  // the timer is armed again when the last hold ends. heldChanged tells the
  // first hold and the last release, so everything that plays by itself
  // (a replay's decisions) pauses in step.
  void Hold(bool held);
  // Whether a computer turn may begin now: a game to play, no tick still
  // being handled, no notice on screen, nothing holding the clock.
  bool MayTick() const;

  // A note for the player outside the game's own events, shown through
  // noticeRequested at the next quiet moment (MayTick's conditions, no turn
  // of the game's running and no modal window up).
  void QueueNotice(const QString& text);
  // The game shows a window (message, chooser, question) in its handler.
  void NoteWindowInTick() { ++windowsInTick_; }

  const QTimer& timer1() const { return timer1_; }
  const QTimer& timer2() const { return timer2_; }
  int ticksDelivered() const { return ticksDelivered_; }

 signals:
  void noticeRequested(const QString& text);
  void heldChanged(bool held);

 private:
  bool Interrupted() const { return tickRunning_ || noticeOpen_ || holds_ > 0; }
  bool QuietMoment() const;
  // Timer1 runs exactly when the rules armed it and MayTick holds.
  void Rearm(int spent = 0);
  void OnComputerTimer();
  void OnBlinkTimer();
  void ShowPendingNotices();

  Game* game_ = nullptr;
  bool detached_ = false;
  int computerTickMs_;  // at the standard pace
  QTimer timer1_;
  QTimer timer2_;
  bool computerArmed_ = false;
  bool tickRunning_ = false;
  bool noticeOpen_ = false;
  int holds_ = 0;
  int ticksDelivered_ = 0;
  int windowsInTick_ = 0;  // windows of the game shown during the current tick
  std::vector<QString> pendingNotices_;
  QTimer noticeRetry_;  // looks again for a quiet moment while notices wait
};

}  // namespace tarnel::ui
