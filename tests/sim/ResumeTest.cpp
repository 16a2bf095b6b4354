// A game saved at the start of any turn and resumed from the file plays on
// exactly as the uninterrupted one: the same turns, messages and chronicle
// lines after the saved turn, and the same final state.

#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "DrawFile.h"
#include "Simulator.h"
#include "save/SavedGame.h"
#include "support/FakePlatform.h"

namespace tarnel::testing {
namespace {

struct TracedRun {
  std::string trace;  // the T, M and C lines
  std::string final;  // the Y, P and S lines of the end
  std::optional<SavedGame> saved;
};

TracedRun Split(const std::string& out, std::optional<SavedGame> saved) {
  TracedRun run;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    const char kind = line.empty() ? ' ' : line[0];
    if (line.size() > 1 && line[1] == ' ' && (kind == 'T' || kind == 'M' || kind == 'C'))
      run.trace += line + '\n';
    else if (line.size() > 1 && line[1] == ' ' && (kind == 'Y' || kind == 'P' || kind == 'S'))
      run.final += line + '\n';
  }
  run.saved = std::move(saved);
  return run;
}

TracedRun Play(RandomSource& random, long long saveAt = 0, const SavedGame* resume = nullptr) {
  FakePlatform platform;
  std::ostringstream out;
  sim::GameSettings settings;
  settings.out = &out;
  settings.trace = true;
  settings.saveAtTurn = saveAt;
  settings.resume = resume;
  const sim::GameOutcome outcome = sim::PlayDemoGame(random, platform, settings);
  EXPECT_EQ(outcome.resumeRefused, "");
  return Split(out.str(), outcome.saved);
}

// The turns worth saving at, found in the uninterrupted trace: the first,
// the first of a new year, one in the middle of the year with the most
// battles, and the last.
std::map<std::string, long long> SavePoints(const std::string& trace) {
  std::map<std::string, long long> points{{"the first turn", 1}};
  std::map<int, int> battles;
  std::map<int, std::vector<long long>> turnsOfYear;
  std::istringstream lines(trace);
  long long turn = 0;
  bool yearTurned = false;
  int year = 0;
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("C *** ", 0) == 0 && turn > 0) yearTurned = true;
    if (line.rfind("M ", 0) == 0 && line.find("に攻め込みました") != std::string::npos)
      ++battles[year];
    if (line.rfind("T ", 0) != 0) continue;
    ++turn;
    year = std::stoi(line.substr(2));
    turnsOfYear[year].push_back(turn);
    if (yearTurned && !points.count("the first turn of a new year"))
      points["the first turn of a new year"] = turn;
    yearTurned = false;
  }
  int warYear = 0;
  for (const auto& [y, n] : battles)
    if (n > battles[warYear]) warYear = y;
  const auto& warTurns = turnsOfYear[warYear];
  points["a turn in the year of " + std::to_string(battles[warYear]) + " battles"] =
      warTurns[warTurns.size() / 2];
  points["the last turn"] = turn;
  return points;
}

// Saves at the turn, writes and reads the save as text, resumes from it.
void ExpectResumedEqualsUninterrupted(const std::function<std::unique_ptr<RandomSource>()>& source,
                                      const TracedRun& whole, long long turn) {
  auto first = source();
  const TracedRun before = Play(*first, turn);
  ASSERT_TRUE(before.saved);
  EXPECT_EQ(before.final, "") << "a saving run ends without the final state";
  const SaveReadResult read = ReadSavedGame(WriteSavedGame(*before.saved));
  ASSERT_TRUE(read.game) << "line " << read.line << ": " << read.reason;

  auto again = source();  // the same kind of source, anywhere: the save puts it in place
  for (int i = 0; i < 17; ++i) again->Next();
  const TracedRun after = Play(*again, 0, &*read.game);
  EXPECT_EQ(before.trace + after.trace, whole.trace);
  EXPECT_EQ(after.final, whole.final);
}

TEST(ResumedDemoGame, PlaysOnExactlyAsTheUninterruptedGameFromAnySavedTurn) {
  auto seeded = [] { return std::make_unique<SeededRandom>(5); };
  auto uninterrupted = seeded();
  const TracedRun whole = Play(*uninterrupted);
  const auto points = SavePoints(whole.trace);
  ASSERT_EQ(points.size(), 4u);
  for (const auto& [what, turn] : points) {
    SCOPED_TRACE(what + ", turn " + std::to_string(turn));
    ExpectResumedEqualsUninterrupted(seeded, whole, turn);
  }
}

TEST(ResumedDemoGame, ADrawFileIsResumedAtItsSavedPosition) {
  SeededRandom values(77);
  std::vector<double> draws;
  for (int i = 0; i < 400000; ++i) draws.push_back(values.Next());
  auto listed = [&draws] { return std::make_unique<sim::ListedRandom>(draws); };
  auto uninterrupted = listed();
  const TracedRun whole = Play(*uninterrupted);
  const auto points = SavePoints(whole.trace);
  for (const std::string what : {"the first turn of a new year", "the last turn"}) {
    SCOPED_TRACE(what);
    ExpectResumedEqualsUninterrupted(listed, whole, points.at(what));
  }
}

TEST(ResumedDemoGame, ADrawFileStateFitsOnlyItsOwnFile) {
  std::vector<double> draws(100, 0.5);
  sim::ListedRandom a(draws);
  for (int i = 0; i < 40; ++i) a.Next();
  const std::string state = a.SavedState();
  std::vector<double> other = draws;
  other[99] = 0.25;
  const struct {
    std::vector<double> file;
    const char* reason;
  } cases[] = {{std::vector<double>(99, 0.5), "another draw file"}, {other, "another draw file"}};
  for (const auto& c : cases) {
    sim::ListedRandom b(c.file);
    EXPECT_NE(b.RestoreState(state).find(c.reason), std::string::npos);
  }
  sim::ListedRandom same(draws);
  EXPECT_EQ(same.RestoreState(state), "");
  EXPECT_NE(same.RestoreState(SeededRandom(1).SavedState()), "");
  EXPECT_NE(same.RestoreState("draws 101 100 " + state.substr(state.rfind(' ') + 1)), "");
}

}  // namespace
}  // namespace tarnel::testing
