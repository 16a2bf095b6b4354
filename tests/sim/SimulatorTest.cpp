#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <limits>
#include <sstream>

#include "DrawFile.h"
#include "Simulator.h"
#include "support/FakePlatform.h"

namespace tarnel::testing {
namespace {

std::string TempFile(const std::string& content) {
  char name[] = "/tmp/tarnel-drawsXXXXXX";
  const int fd = mkstemp(name);
  EXPECT_GE(fd, 0);
  close(fd);
  std::ofstream(name) << content;
  return name;
}

std::string PlayTraced(RandomSource& random, int maxYears = 500) {
  FakePlatform platform;
  std::ostringstream out;
  sim::GameSettings settings;
  settings.out = &out;
  settings.trace = true;
  settings.maxYears = maxYears;
  sim::PlayDemoGame(random, platform, settings);
  return out.str();
}

TEST(DrawFileTest, ReadsValuesAndNamesTheFirstBadLine) {
  EXPECT_EQ(sim::ReadDrawFile(TempFile("0.5\n0\n0.999999\n")),
            (std::vector<double>{0.5, 0.0, 0.999999}));
  const struct {
    const char* content;
    const char* expected;
  } bad[] = {{"0.5\n1\n", "line 2"}, {"0.5\nabc\n", "line 2"}, {"-0.1\n", "line 1"},
             {"0.1\n\n0.2\n", "line 2"}, {"0.5x\n", "line 1"}};
  for (const auto& b : bad) {
    try {
      sim::ReadDrawFile(TempFile(b.content));
      ADD_FAILURE() << "accepted " << b.content;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(b.expected), std::string::npos) << e.what();
    }
  }
}

TEST(SimulatorTest, ADrawFileReplaysIdentically) {
  SeededRandom seeded(42);
  std::vector<double> draws;
  // Few enough that the game cannot end before they run out.
  for (int i = 0; i < 1000; ++i) draws.push_back(seeded.Next());
  sim::ListedRandom first(draws), second(draws);
  const std::string a = PlayTraced(first), b = PlayTraced(second);
  EXPECT_EQ(a, b);
  EXPECT_NE(a.find("draws exhausted\n"), std::string::npos);
  EXPECT_NE(a.find("\nS 39 "), std::string::npos) << "the final state follows";
}

TEST(SimulatorTest, GameStopsBeforeTheYearLineOfTheCutOffYear) {
  SeededRandom random(7);
  const std::string trace = PlayTraced(random, 3);
  EXPECT_NE(trace.find("\nY 213 3\n"), std::string::npos);
  EXPECT_EQ(trace.find("C *** 213 ***"), std::string::npos);
  EXPECT_NE(trace.find("C *** 212 ***"), std::string::npos);
}

// A limit past the last year an int holds is counted without overflow and
// stops nothing: the game plays on to its unification.
TEST(SimulatorTest, TheLargestYearLimitStopsNoGame) {
  SeededRandom random(3);
  FakePlatform platform;
  sim::GameSettings settings;
  settings.maxYears = std::numeric_limits<int>::max();
  const sim::GameOutcome outcome = sim::PlayDemoGame(random, platform, settings);
  EXPECT_EQ(outcome.end, GameEnd::Unified);
  EXPECT_GT(outcome.year, 212);
}

TEST(SimulatorTest, TraceLinesHaveTheirShapes) {
  SeededRandom random(3);
  const std::string trace = PlayTraced(random);
  std::istringstream in(trace);
  std::string line;
  int turns = 0, provinces = 0, slots = 0;
  while (std::getline(in, line)) {
    ASSERT_FALSE(line.empty());
    ASSERT_NE(std::string("TMCYPS#").find(line[0]), std::string::npos) << line;
    EXPECT_EQ(line.find('\r'), std::string::npos);
    turns += line[0] == 'T';
    provinces += line[0] == 'P';
    slots += line[0] == 'S';
  }
  EXPECT_GT(turns, 14);
  EXPECT_EQ(provinces, 14);
  EXPECT_EQ(slots, 40);
  EXPECT_NE(trace.find("T 210 3 "), std::string::npos);
  EXPECT_NE(trace.find("\nS 0 - 0 0 0 0 -\n"), std::string::npos);
}

TEST(SimulatorTest, MessagesWithLineBreaksStayOnOneLine) {
  EXPECT_EQ(sim::OneLine("a\r\nb"), "a\\nb");
}

}  // namespace
}  // namespace tarnel::testing
