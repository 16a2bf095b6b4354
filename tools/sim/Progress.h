#pragma once
// One line on stderr while a long run plays, rewritten in place: the games
// done out of the total, games per second and the time left. It shows only
// where somebody reads it (a terminal) and only once the run has taken a
// second, so short runs and redirected output stay as they were.

#include <chrono>
#include <ostream>
#include <string>

namespace tarnel::sim {

// "games 1234/10000, 512.3 games/s, 0:17 left"
std::string ProgressText(long long done, long long total, double seconds);

class ProgressLine {
 public:
  using Clock = std::chrono::steady_clock;

  ProgressLine(std::ostream& out, bool shown, long long total, Clock::time_point started)
      : out_(out), shown_(shown), total_(total), started_(started) {}

  // After each game: redraws the line five times a second at most.
  void Update(long long done, Clock::time_point now);
  // Takes the line away before the summary is printed.
  void Clear();

 private:
  std::ostream& out_;
  bool shown_;
  long long total_;
  Clock::time_point started_;
  Clock::time_point lastDrawn_{};
  std::size_t width_ = 0;  // of the line on screen, 0 while none is
};

}  // namespace tarnel::sim
