#include <gtest/gtest.h>

#include <sstream>

#include "Progress.h"

namespace tarnel::testing {
namespace {

using namespace std::chrono_literals;

TEST(ProgressTest, TellsGamesRateAndTimeLeft) {
  const struct {
    long long done, total;
    double seconds;
    const char* text;
  } cases[] = {
      {1234, 10000, 2.0, "games 1234/10000, 617.0 games/s, 0:14 left"},
      {10, 100000, 1.0, "games 10/100000, 10.0 games/s, 2:46:39 left"},
      {500, 500, 1.5, "games 500/500, 333.3 games/s, 0:00 left"},
      {0, 20, 1.2, "games 0/20, 0.0 games/s, -:-- left"},
  };
  for (const auto& c : cases) EXPECT_EQ(sim::ProgressText(c.done, c.total, c.seconds), c.text);
}

// Silent for the first second and where nobody reads it; then redrawn in
// place at most five times a second, and wiped before the summary.
TEST(ProgressTest, ShowsOnlyWhenAsked) {
  const sim::ProgressLine::Clock::time_point start{};
  std::ostringstream quiet;
  sim::ProgressLine off(quiet, false, 100, start);
  off.Update(50, start + 5s);
  off.Clear();
  EXPECT_EQ(quiet.str(), "");

  std::ostringstream shown;
  sim::ProgressLine line(shown, true, 100, start);
  line.Update(10, start + 900ms);
  EXPECT_EQ(shown.str(), "");
  line.Update(20, start + 2s);
  EXPECT_EQ(shown.str(), "\rgames 20/100, 10.0 games/s, 0:08 left");
  line.Update(21, start + 2s + 100ms);  // too soon
  line.Update(40, start + 4s);
  EXPECT_EQ(shown.str(),
            "\rgames 20/100, 10.0 games/s, 0:08 left"
            "\rgames 40/100, 10.0 games/s, 0:06 left");
  shown.str("");
  line.Clear();
  EXPECT_EQ(shown.str(), "\r" + std::string(37, ' ') + "\r");
}

}  // namespace
}  // namespace tarnel::testing
