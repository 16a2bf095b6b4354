#include "ui/TurnClock.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>

#include "game/Game.h"
#include "ui/Pace.h"

namespace tarnel::ui {

TurnClock::TurnClock(MainWindowTiming timing, QObject* parent)
    : QObject(parent), computerTickMs_(timing.computerTickMs) {
  timer1_.setObjectName("Timer1");
  timer1_.setInterval(PacedMs(timing.computerTickMs));
  connect(&timer1_, &QTimer::timeout, this, &TurnClock::OnComputerTimer);
  timer2_.setObjectName("Timer2");
  timer2_.setInterval(timing.blinkMs);
  connect(&timer2_, &QTimer::timeout, this, &TurnClock::OnBlinkTimer);
  timer2_.start();  // armed from creation, never disarmed
  noticeRetry_.setInterval(200);
  connect(&noticeRetry_, &QTimer::timeout, this, &TurnClock::ShowPendingNotices);
}

void TurnClock::Attach(Game* game) {
  game_ = game;
  Rearm();
}

void TurnClock::Detach() {
  detached_ = true;
  pendingNotices_.clear();
  timer1_.stop();
  timer2_.stop();
  noticeRetry_.stop();
}

bool TurnClock::MayTick() const { return game() != nullptr && !Interrupted(); }

// Never over another window and never inside a turn: a computer turn could
// not show its own message while a notice is on screen.
bool TurnClock::QuietMoment() const {
  return !Interrupted() && !(game_ && game_->busy()) &&
         QApplication::activeModalWidget() == nullptr;
}

void TurnClock::SetComputerArmed(bool armed) {
  computerArmed_ = armed;
  Rearm();
}

void TurnClock::Hold(bool held) {
  const int before = holds_;
  holds_ = std::max(0, holds_ + (held ? 1 : -1));
  Rearm();
  if ((before == 0) != (holds_ == 0)) emit heldChanged(holds_ > 0);
}

// The pace is read at every arming, so a new pace applies from the next turn.
// `spent` ms of the pause have gone already (a planning lord's thinking).
void TurnClock::Rearm(int spent) {
  if (!computerArmed_ || !MayTick()) {
    timer1_.stop();
  } else if (!timer1_.isActive()) {
    timer1_.setInterval(std::max(0, PacedMs(computerTickMs_) - spent));
    timer1_.start();
  }
}

void TurnClock::OnComputerTimer() {
  if (!MayTick()) return;
  // The timer is off for as long as the tick is handled, message and chooser
  // windows included, so no tick can be queued behind a long wait.
  timer1_.stop();
  tickRunning_ = true;
  ++ticksDelivered_;
  windowsInTick_ = 0;
  QElapsedTimer tick;
  tick.start();
  game_->ComputerTick();
  tickRunning_ = false;
  // Lords that plan think inside the tick; the pause after a tick that
  // showed nothing is shortened by that time, so their turns keep the pace.
  // A tick that showed a window waits the whole pause, as always.
  const bool thought = game_ && game_->planningOpponents() && windowsInTick_ == 0;
  Rearm(thought ? int(tick.elapsed()) : 0);
}

void TurnClock::OnBlinkTimer() {
  if (Game* g = game()) g->BlinkMarker();
}

void TurnClock::QueueNotice(const QString& text) {
  pendingNotices_.push_back(text);
  ShowPendingNotices();
}

void TurnClock::ShowPendingNotices() {
  if (detached_) pendingNotices_.clear();
  if (pendingNotices_.empty()) {
    noticeRetry_.stop();
    return;
  }
  if (!QuietMoment()) {
    if (!noticeRetry_.isActive()) noticeRetry_.start();
    return;
  }
  noticeRetry_.stop();
  noticeOpen_ = true;
  Rearm();  // the computer waits while the player reads, as for its own messages
  while (!pendingNotices_.empty() && !detached_) {
    const QString text = pendingNotices_.front();
    pendingNotices_.erase(pendingNotices_.begin());
    emit noticeRequested(text);
  }
  noticeOpen_ = false;
  Rearm();
}

}  // namespace tarnel::ui
