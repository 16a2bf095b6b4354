#pragma once
// A monkey at the keyboard and mouse of the real game: random keys and
// presses go to whichever window is on screen (the splash, the lord
// selection, the chooser, the message window, a question box, else the main
// window) while the game's own timers run, game after game, until the
// inputs are used up. Every turn and every new year the world is checked;
// whenever no handler runs, the main window must agree with the game.

#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include "ui/Assets.h"
#include "ui/MainWindow.h"

class QWidget;

namespace tarnel::monkey {

struct MonkeyOptions {
  std::uint64_t seed = 20261213;
  long inputs = 3000;
  // Timer1 of the main window; the game's own 100 ms unless a run asks for
  // faster computer turns to get through more years.
  int computerTickMs = 100;
  // A game in which no turn begins for this long has hung.
  int stallSeconds = 20;
  bool verbose = false;
  // The English edition: every text the monkey looks at must be free of
  // kana and kanji.
  bool english = false;
};

struct MonkeyTally {
  long inputs = 0, keys = 0, presses = 0, closeRequests = 0, pauses = 0;
  long games = 0, quitAtSelection = 0, demoGames = 0;
  long turns = 0, newYears = 0, messages = 0, choosers = 0, questionBoxes = 0;
  long exportsWritten = 0, exportsFailed = 0, linksOpened = 0;
  long settingsWindows = 0, restarts = 0;  // a restart ends the game, as in the program
  int latestYear = 0;
  std::map<std::string, long> ends;  // how each game ended
};

struct Session;

class Monkey : public QObject {
  Q_OBJECT

 public:
  Monkey(MonkeyOptions options, const ui::LoadedAssets& assets, QString exportFolder);
  ~Monkey() override;

  // Plays until the inputs are used up or something breaks; true when all held.
  bool Run();

  const MonkeyTally& tally() const { return tally_; }
  const std::vector<std::string>& failures() const { return failures_; }
  // The last inputs, oldest first, for the report of a failure.
  std::vector<std::string> RecentInputs() const;
  // Grows with every input; a watchdog that sees it stand still knows the
  // event loop hangs.
  const std::atomic<long>& heartbeat() const { return heartbeat_; }

 private:
  void PlayOneGame();
  void Step();
  void ScheduleStep(QWidget* target);
  QWidget* Target() const;
  void PressKey(QWidget* target);
  void PressMouse(QWidget* target);
  void RequestClose(QWidget* target);
  void CheckIdleMainWindow();
  void CheckEnglish(QWidget* window);
  void CheckAfterGame();
  void OnCheckPoint(bool newYear);
  void Fail(const std::string& what);
  void Stop();
  void Note(std::string input);
  double Uniform() { return std::uniform_real_distribution<double>(0.0, 1.0)(rng_); }
  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

  MonkeyOptions options_;
  const ui::LoadedAssets& assets_;
  QString exportFolder_;
  std::mt19937_64 rng_;
  std::unique_ptr<Session> session_;
  bool stopped_ = false;
  long gameIndex_ = 0;
  long long lastTurnStamp_ = 0;
  long long busySince_ = 0;  // a handler ran with no window on screen since then
  MonkeyTally tally_;
  std::vector<std::string> failures_;
  mutable std::mutex recentMutex_;
  std::deque<std::string> recent_;
  std::atomic<long> heartbeat_{0};
};

}  // namespace tarnel::monkey
