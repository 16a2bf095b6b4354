/*
 * Checks how the simulator's command line becomes options: each test passes a list of arguments to
 * sim::ParseOptions and checks the outcome (Run, Help or Bad), a fragment of the error text, and
 * the fields of the resulting Options. Failures are checked as carefully as successes: ranges,
 * malformed numbers, empty names, repeated options and options that may not be combined. The last
 * test goes one layer down to cli::ParseCommandLine with a table of OptionRow entries, where a
 * row's callback receives the values that follow its option.
 */
#include <gtest/gtest.h>

#include "CommandLine.h"
#include "Options.h"
#include "platform/SystemNames.h"

namespace tarnel::testing {
namespace {

using cli::Outcome;

// Puts a program name first, as an argument list from the system would have one, so each test
// lists only its options.
sim::ParsedOptions Parse(const QStringList& arguments) {
  return sim::ParseOptions(QStringList{"tarnel-sim"} + arguments);
}

TEST(SimOptions, EveryOptionSetsItsField) {
  // The seed is the largest unsigned 64-bit value, 2^64 − 1, so it must be kept exactly. The list
  // mixes "--games=3" with the separated "--max-years 1000000", which is also the top of that
  // option's range.
  const sim::ParsedOptions parsed =
      Parse({"--seed", "18446744073709551615", "--games=3", "--max-years", "1000000", "--draws",
             "d.txt", "--trace", "--export", "out", "--check"});
  ASSERT_EQ(parsed.outcome, Outcome::Run) << parsed.error;
  const sim::Options& o = parsed.options;
  EXPECT_EQ(o.seed, 18446744073709551615u);
  EXPECT_EQ(o.games, 3);
  EXPECT_EQ(o.maxYears, 1000000);
  EXPECT_EQ(o.drawsFile, "d.txt");
  EXPECT_TRUE(o.trace);
  EXPECT_EQ(o.exportDir, "out");
  EXPECT_TRUE(o.check);

  // An empty list still parses, and each field keeps its default.
  const sim::Options defaults = Parse({}).options;
  EXPECT_FALSE(defaults.seed);
  EXPECT_EQ(defaults.games, 1);
  EXPECT_EQ(defaults.maxYears, 500);
  EXPECT_FALSE(defaults.trace || defaults.check);
}

TEST(SimOptions, JobsAndReport) {
  const sim::ParsedOptions parsed = Parse({"--jobs", "3", "--report", "run.html"});
  ASSERT_EQ(parsed.outcome, Outcome::Run) << parsed.error;
  EXPECT_EQ(parsed.options.jobs, 3);
  EXPECT_EQ(parsed.options.reportFile, "run.html");
  EXPECT_FALSE(Parse({}).options.jobs) << "one per core unless asked";
  // Each entry is a fragment that must appear in the error. --jobs accepts only 1..256, so both 0
  // and 257 fall just outside.
  const struct {
    QStringList arguments;
    const char* said;
  } bad[] = {{{"--jobs", "0"}, "--jobs: 0 is outside 1..256"},
             {{"--jobs", "257"}, "--jobs: 257 is outside"},
             {{"--jobs", "two"}, "not a whole number"},
             {{"--report", ""}, "--report: an empty name"}};
  for (const auto& b : bad) {
    const sim::ParsedOptions p = Parse(b.arguments);
    EXPECT_EQ(p.outcome, Outcome::Bad) << b.said;
    EXPECT_NE(p.error.find(b.said), std::string::npos) << p.error;
  }
}

// Help wins only when nothing is wrong: "-h --frobnicate" is Bad, while "--seed 1 -h" is Help.
// Numbers are range-checked as values, not as overflowing ints, so 2147483647 and a 20-digit
// number are both "outside". --seed refuses a sign or a leading space. --seed 2^64
// (18446744073709551616) is outside. Repeating any option, flags included, is an error.
TEST(SimOptions, HelpAndBadArgumentsAreTold) {
  const struct {
    QStringList arguments;
    Outcome outcome;
    const char* said;  // part of the error
  } cases[] = {
      {{"--help"}, Outcome::Help, ""},
      {{"-h", "--frobnicate"}, Outcome::Bad, "frobnicate"},
      {{"--seed", "1", "-h"}, Outcome::Help, ""},
      {{"--max-years", "2147483647"},
       Outcome::Bad,
       "--max-years: 2147483647 is outside 1..1000000"},
      {{"--max-years", "99999999999999999999"}, Outcome::Bad, "is outside 1..1000000"},
      {{"--max-years", "0"}, Outcome::Bad, "--max-years: 0 is outside"},
      {{"--max-years", "-3"}, Outcome::Bad, "outside"},
      {{"--max-years"}, Outcome::Bad, "max-years"},
      {{"--max-years", "7y"}, Outcome::Bad, "--max-years: 7y is not a whole number"},
      {{"--games", "0"}, Outcome::Bad, "--games: 0 is outside"},
      {{"--seed", "-1"}, Outcome::Bad, "--seed: -1 is not a whole number"},
      {{"--seed", " 5"}, Outcome::Bad, "not a whole number"},
      {{"--seed", "18446744073709551616"}, Outcome::Bad, "outside"},
      {{"--draws", ""}, Outcome::Bad, "--draws: an empty name"},
      {{"--export="}, Outcome::Bad, "--export: an empty name"},
      {{"--trace=yes"}, Outcome::Bad, "trace"},
      {{"stray"}, Outcome::Bad, "unexpected argument 'stray'"},
      {{"--", "--trace"}, Outcome::Bad, "unexpected argument '--trace'"},
      {{"-seed", "1"}, Outcome::Bad, ""},
      {{"--save-after", "0", "s.txt"}, Outcome::Bad, "--save-after: 0 is outside"},
      {{"--save-after", "5"}, Outcome::Bad, "--save-after takes 2 values"},
      {{"--save-after", "5", ""}, Outcome::Bad, "an empty name"},
      {{"--save-after", "5", "s.txt", "--games", "2"}, Outcome::Bad, "a single game"},
      {{"--save-after", "5", "s.txt", "--export", "out"}, Outcome::Bad, "before any export"},
      {{"--save-after", "5", "s.txt", "--resume", "r.txt"}, Outcome::Bad, "go apart"},
      {{"--resume", "r.txt", "--seed", "3"}, Outcome::Bad, "not --seed"},
      {{"--resume", "r.txt", "--games", "2"}, Outcome::Bad, "not --games"},
      {{"--save-after", "5", "s.txt", "--report", "r.html"}, Outcome::Bad, "before any report"},
      // Which of the two was meant? Never silently the last one.
      {{"--seed", "1", "--seed", "2"}, Outcome::Bad, "--seed is given more than once"},
      {{"--report=a.html", "--report", "b.html"}, Outcome::Bad, "--report is given more than once"},
      {{"--trace", "--trace"}, Outcome::Bad, "--trace is given more than once"},
      {{"--save-after", "5", "a", "--save-after", "6", "b"}, Outcome::Bad, "more than once"},
  };
  // SCOPED_TRACE labels any failure with the joined arguments of its case.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    const sim::ParsedOptions parsed = Parse(c.arguments);
    EXPECT_EQ(parsed.outcome, c.outcome) << parsed.error;
    // An empty fragment is found at position 0, so the Help cases check only the outcome.
    EXPECT_NE(parsed.error.find(c.said), std::string::npos) << parsed.error;
  }
}

// Planners are given as lord numbers 1..3 and stored as four flags indexed by that number, so
// index 0 stays false.
TEST(SimOptions, PlannerTakesLordsOnceEach) {
  struct Case {
    QStringList arguments;
    std::array<bool, 4> planners;
  };
  // For example, "3,1" sets indices 1 and 3; the order of the list does not matter.
  for (const Case& c : {Case{{"--planner", "2"}, {false, false, true, false}},
                        Case{{"--planner", "1,2,3"}, {false, true, true, true}},
                        Case{{"--planner=3,1"}, {false, true, false, true}}}) {
    const sim::ParsedOptions parsed = Parse(c.arguments);
    ASSERT_EQ(parsed.outcome, Outcome::Run) << parsed.error;
    EXPECT_EQ(parsed.options.planners, c.planners);
    EXPECT_TRUE(parsed.options.anyPlanner());
  }
  EXPECT_FALSE(Parse({}).options.anyPlanner());
  // Refused are a number outside 1..3, a repeated lord, an empty list, an empty item and a
  // non-number.
  for (const char* bad : {"0", "4", "2,2", "", "1,,2", "x"})
    EXPECT_EQ(Parse({"--planner", bad}).outcome, Outcome::Bad) << bad;
}

TEST(SimOptions, SaveAfterAndResumeSetTheirFields) {
  const sim::Options save = Parse({"--seed", "4", "--save-after", "120", "s.txt"}).options;
  EXPECT_EQ(save.saveAfter, 120);
  EXPECT_EQ(save.saveFile, "s.txt");
  // --resume accepts --draws and --check, but the cases above refuse it together with --seed or
  // --games; without --save-after, saveAfter stays 0.
  const sim::ParsedOptions resume = Parse({"--resume", "s.txt", "--draws", "d.txt", "--check"});
  ASSERT_EQ(resume.outcome, Outcome::Run) << resume.error;
  EXPECT_EQ(resume.options.resumeFile, "s.txt");
  EXPECT_EQ(resume.options.saveAfter, 0);
}

// A name in a legacy encoding is the file the system is asked for, byte for byte.
TEST(SimOptions, NamesThatAreNotUtf8KeepTheirBytes) {
  const QByteArray name("r\xE9port.html");
  const sim::ParsedOptions parsed =
      Parse({"--report", NameFromSystem(name), "--export", NameFromSystem("\x91\xBE")});
  ASSERT_EQ(parsed.outcome, Outcome::Run) << parsed.error;
  EXPECT_EQ(parsed.options.reportFile, name.toStdString());
  EXPECT_EQ(parsed.options.exportDir, "\x91\xBE");
}

// Each option must appear with its placeholder, and the usage text must also state the --max-years
// upper bound.
TEST(SimOptions, UsageNamesEveryOption) {
  const std::string usage = sim::Usage();
  for (const char* option :
       {"--help", "--seed N", "--games K", "--max-years Y", "--draws FILE", "--trace",
        "--export DIR", "--check", "1000000", "--save-after TURNS FILE", "--resume FILE"})
    EXPECT_NE(usage.find(option), std::string::npos) << option;
}

// An option of several values, as a row of the table would declare it.
TEST(CommandLineTable, AnOptionTakesSeveralValuesInARowEachTime) {
  // Collects every list of values handed to the save-after row's callback, one list per
  // occurrence.
  std::vector<QStringList> saves;
  bool flag = false;
  // Each row holds a name without dashes, the names of its values, an empty third field and a
  // callback; returning std::nullopt accepts the values.
  const std::vector<cli::OptionRow> rows = {
      {"save-after",
       {"TURNS", "FILE"},
       "",
       [&](const QStringList& v) -> std::optional<QString> {
         saves.push_back(v);
         return std::nullopt;
       }},
      {"flag",
       {},
       "",
       [&](const QStringList&) -> std::optional<QString> {
         flag = true;
         return std::nullopt;
       }},
  };
  // With "--save-after=20", the text after "=" is the first value and the next argument is the
  // second, even though it looks like an option. So the final "--flag" becomes a value, and the
  // flag callback runs only for the earlier one.
  const cli::ParseResult ok = cli::ParseCommandLine(
      {"p", "--save-after", "10", "a b", "--flag", "--save-after=20", "--flag"}, rows);
  EXPECT_EQ(ok.outcome, Outcome::Run) << ok.error.toStdString();
  EXPECT_EQ(saves, (std::vector<QStringList>{{"10", "a b"}, {"20", "--flag"}}));
  EXPECT_TRUE(flag);

  // When there are too few values, the error names the option, how many values it takes and their
  // names.
  const cli::ParseResult missing = cli::ParseCommandLine({"p", "--save-after", "10"}, rows);
  EXPECT_EQ(missing.outcome, Outcome::Bad);
  EXPECT_EQ(missing.error, "--save-after takes 2 values: TURNS FILE");
  EXPECT_NE(cli::UsageText("p", "", rows).indexOf("--save-after TURNS FILE"), -1);
}

}  // namespace
}  // namespace tarnel::testing
