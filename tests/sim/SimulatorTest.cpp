#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <limits>
#include <sstream>
#include <vector>

#include "DrawFile.h"
#include "Simulator.h"
#include "support/FakePlatform.h"

namespace tarnel::testing {
namespace {

// The files of draws made here; they go when the tests end (some of them
// are tens of megabytes).
struct MadeFiles {
  std::vector<std::string> names;
  ~MadeFiles() {
    for (const std::string& name : names) std::remove(name.c_str());
  }
};

std::string TempFile(const std::string& content) {
  static MadeFiles made;
  char name[] = "/tmp/tarnel-drawsXXXXXX";
  const int fd = mkstemp(name);
  EXPECT_GE(fd, 0);
  close(fd);
  std::ofstream(name) << content;
  made.names.push_back(name);
  return name;
}

// A demo game, its final state (and with trace, its trace) written to out.
sim::GameOutcome PlayDemo(RandomSource& random, std::ostream& out, bool trace, int maxYears = 500) {
  FakePlatform platform;
  sim::GameSettings settings;
  settings.out = &out;
  settings.trace = trace;
  settings.maxYears = maxYears;
  settings.recordHoldings = true;
  return sim::PlayDemoGame(random, platform, settings);
}

std::string PlayTraced(RandomSource& random, int maxYears = 500) {
  std::ostringstream out;
  PlayDemo(random, out, true, maxYears);
  return out.str();
}

TEST(DrawFileTest, ReadsValuesAndNamesTheFirstBadLine) {
  EXPECT_EQ(sim::ReadDrawFile(TempFile("0.5\n0\n0.999999\n")),
            (std::vector<double>{0.5, 0.0, 0.999999}));
  // The smallest doubles are draws too, and what is too small for one is 0.
  EXPECT_EQ(sim::ReadDrawFile(TempFile("4.9e-324\n1e-310\n1e-400\n2.2250738585072014e-308")),
            (std::vector<double>{4.9e-324, 1e-310, 0.0, 2.2250738585072014e-308}));
  const struct {
    const char* content;
    const char* expected;
  } bad[] = {{"0.5\n1\n", "line 2"},
             {"0.5\nabc\n", "line 2"},
             {"-0.1\n", "line 1"},
             {"0.1\n\n0.2\n", "line 2"},
             {"0.5x\n", "line 1"}};
  for (const auto& b : bad) {
    try {
      sim::ReadDrawFile(TempFile(b.content));
      ADD_FAILURE() << "accepted " << b.content;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(b.expected), std::string::npos) << e.what();
    }
  }
}

// Files that are no draw file: refused at the right line with a message
// that says why, shows at most 40 bytes of the line and no control byte.
TEST(DrawFileTest, BadFilesAreToldSafelyAndNotReadOn) {
  const std::string longLine(20'000'000, '7');
  const struct {
    const char* what;
    std::string path;
    std::vector<std::string> said;
  } cases[] = {
      {"too large", TempFile("0.5\n1e400\n"), {"line 2: 1e400 is outside [0, 1)"}},
      {"too small and negative", TempFile("-1e-400\n"), {"line 1: -1e-400 is outside [0, 1)"}},
      {"an escape sequence",
       TempFile("a\033]0;x\007\n"),
       {"line 1: \"a\\x1B]0;x\\x07\" is not a decimal number"}},
      {"NUL bytes",
       TempFile(std::string("0.5\n0.\0\0"
                            "5\n",
                            9)),
       {"line 2: \"0.\\x00\\x005\""}},
      {"a 20 MB line",
       TempFile("0.1\n" + longLine + "\n"),
       {"line 2: \"" + longLine.substr(0, 40) + "...\" is longer than 64 bytes"}},
      {"a valid number in too long a line",
       TempFile("0." + std::string(63, '1') + "\n"),
       {"line 1:", "longer than 64 bytes"}},
      {"an endless device", "/dev/zero", {"/dev/zero line 1: \"\\x00", "longer than 64 bytes"}},
      {"a folder", "/tmp", {"/tmp line 1: cannot be read: Is a directory"}},
      {"no file", "/nonexistent/draws", {"/nonexistent/draws: cannot be read: No such file"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      sim::ReadDrawFile(c.path);
      ADD_FAILURE() << "accepted";
    } catch (const std::runtime_error& e) {
      const std::string message = e.what();
      for (const std::string& part : c.said)
        EXPECT_NE(message.find(part), std::string::npos) << message;
      EXPECT_LT(message.size(), c.path.size() + 4 * 40 + 60) << message;  // 40 bytes, escaped
      for (unsigned char byte : message) EXPECT_TRUE(byte >= 0x20 && byte != 0x7F) << message;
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

// Without a trace nobody reads the messages, and they are not put into
// words: the game must be the same game as the traced one.
TEST(SimulatorTest, AGameWithoutATraceIsTheSameGame) {
  for (std::uint64_t seed : {1u, 2u, 5u}) {
    sim::GameOutcome outcomes[2];
    for (bool traced : {false, true}) {
      SeededRandom random(seed);
      std::ostringstream out;
      outcomes[traced] = PlayDemo(random, out, traced);
    }
    const sim::GameOutcome &quiet = outcomes[false], &traced = outcomes[true];
    EXPECT_EQ(quiet.end, traced.end) << seed;
    EXPECT_EQ(quiet.winner, traced.winner) << seed;
    EXPECT_EQ(quiet.turns, traced.turns) << seed;
    EXPECT_EQ(quiet.year * 10 + quiet.season, traced.year * 10 + traced.season) << seed;
    EXPECT_EQ(quiet.holdingsAtNewYear, traced.holdingsAtNewYear) << seed;
    EXPECT_GT(quiet.turns, 1000) << seed;
  }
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
