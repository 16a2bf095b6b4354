/*
 * Shows a progress line that is rewritten in place. ProgressText builds the text from games done,
 * the total and the seconds spent. ProgressLine::Update redraws it with a carriage return, at most
 * every 200 ms and only after the first second. Clear blanks it. width_ ties the two methods
 * together: it holds how much of the line is on screen.
 */
#include "Progress.h"

#include <cstdio>

namespace tarnel::sim {

namespace {
constexpr auto kQuietStart = std::chrono::seconds(1);
constexpr auto kRedrawEvery = std::chrono::milliseconds(200);

std::string HoursMinutesSeconds(long long seconds) {
  char text[32];
  // Hours appear only from one hour up: 3725 s prints "1:02:05" and 125 s prints "2:05".
  if (seconds >= 3600) {
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60,
                  seconds % 60);
  } else {
    std::snprintf(text, sizeof text, "%lld:%02lld", seconds / 60, seconds % 60);
  }
  return text;
}
}  // namespace

std::string ProgressText(long long done, long long total, double seconds) {
  // With no time passed, the rate is 0 and the estimate shows "-:--" rather than dividing by zero.
  const double rate = seconds > 0 ? double(done) / seconds : 0;
  char text[96];
  std::snprintf(text, sizeof text, "games %lld/%lld, %.1f games/s, ", done, total, rate);
  if (rate <= 0) return std::string(text) + "-:-- left";
  // The time left is rounded to the nearest second. For example, 9000 games left at 512.3 games/s
  // is 17.57 s, shown as "0:18".
  const auto left = static_cast<long long>(double(total - done) / rate + 0.5);
  return text + HoursMinutesSeconds(left) + " left";
}

void ProgressLine::Update(long long done, Clock::time_point now) {
  if (!shown_ || now - started_ < kQuietStart) return;
  // The first draw is never throttled, because width_ is 0 until then.
  if (width_ > 0 && now - lastDrawn_ < kRedrawEvery) return;
  lastDrawn_ = now;
  const std::string text =
      ProgressText(done, total_, std::chrono::duration<double>(now - started_).count());
  // Spaces cover what is left of a longer line before.
  out_ << '\r' << text << std::string(width_ > text.size() ? width_ - text.size() : 0, ' ')
       << std::flush;
  width_ = text.size();
}

void ProgressLine::Clear() {
  if (width_ == 0) return;
  // The carriage return before and after the spaces leaves the cursor at the start of the blanked
  // line, ready for the summary.
  out_ << '\r' << std::string(width_, ' ') << '\r' << std::flush;
  width_ = 0;
}

}  // namespace tarnel::sim
