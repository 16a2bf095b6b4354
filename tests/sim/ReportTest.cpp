/*
 * Tests the run tally and the HTML balance report built from it. RunTally collects, for each year
 * and lord, how many games held each number of provinces; Quantile and WilsonInterval summarise
 * such counts. Game builds small outcomes by hand. Read parses the report as XML, collecting the
 * text under elements with ids, counting svg charts and noting anything that would fetch or run
 * content. The report test then plays 12 seeded games and requires the page's figures to match the
 * printed summary exactly.
 */
#include <gtest/gtest.h>

#include <QString>
#include <QXmlStreamReader>

#include <map>
#include <regex>
#include <sstream>

#include "Report.h"
#include "Runner.h"
#include "Tally.h"

namespace tarnel::testing {
namespace {

// A nonzero winner means the game was unified, and 0 means it hit the year limit. The year is 210
// plus the number of new-year snapshots minus one, so two snapshots give 211.
sim::GameOutcome Game(std::vector<sim::Holdings> years, sim::Holdings end, LordId winner) {
  sim::GameOutcome g;
  g.holdingsAtNewYear = std::move(years);
  g.holdingsAtEnd = end;
  g.end = winner ? GameEnd::Unified : GameEnd::YearLimit;
  g.winner = winner;
  g.year = 210 + static_cast<int>(g.holdingsAtNewYear.size()) - 1;
  return g;
}

// A game that is over counts with what it held at its end in every later
// year, so each year counts every game.
TEST(TallyTest, GamesOverCountWithTheirEndHoldings) {
  sim::RunTally tally;
  tally.Add(Game({{4, 4, 3, 3}, {2, 6, 3, 3}}, {0, 14, 0, 0}, 1));
  tally.Add(Game({{4, 4, 3, 3}, {3, 5, 3, 3}, {1, 7, 3, 3}, {0, 8, 3, 3}}, {0, 8, 3, 3}, 0));
  // The longest game has four new-year snapshots, so the tally spans four years.
  EXPECT_EQ(tally.yearsSeen(), 4);
  const struct {
    int year;
    LordId owner;
    std::map<int, long long> counts;  // provinces held → games
  } cases[] = {
      {0, 1, {{4, 2}}},          {1, 1, {{6, 1}, {5, 1}}}, {2, 1, {{14, 1}, {7, 1}}},
      {3, 1, {{14, 1}, {8, 1}}}, {3, 0, {{0, 2}}},         {2, 3, {{0, 1}, {3, 1}}},
  };
  for (const auto& c : cases) {
    // HeldCounts is indexed by provinces held and holds the number of games. In year 2, lord 1
    // counts 14 from the first game's end and 7 from the second game.
    sim::HeldCounts expected{};
    for (auto [held, games] : c.counts) expected[std::size_t(held)] = games;
    EXPECT_EQ(tally.HeldAt(c.year, c.owner), expected) << "year " << c.year << " owner " << c.owner;
  }
}

TEST(TallyTest, QuantilesAndIntervals) {
  sim::HeldCounts counts{};
  // The ten games are one holding 2, eight holding 5 and one holding 9. Nine games hold at most 5,
  // so the 0.9 quantile is 5; only the 1.0 quantile reaches 9. Empty counts give 0.
  counts[2] = 1, counts[5] = 8, counts[9] = 1;  // ten games
  EXPECT_EQ(sim::Quantile(counts, 0.1), 2);
  EXPECT_EQ(sim::Quantile(counts, 0.5), 5);
  EXPECT_EQ(sim::Quantile(counts, 0.9), 5);
  EXPECT_EQ(sim::Quantile(counts, 1.0), 9);
  EXPECT_EQ(sim::Quantile(sim::HeldCounts{}, 0.5), 0);
  // The bounds match a Wilson interval with z = 1.96; for 5/10 the half-width is about 0.2634
  // around 0.5. Zero trials gives [0, 0]. The tolerance of 5e-5 fits the four decimals given.
  const struct {
    long long hits, trials;
    double low, high;
  } cases[] = {
      {5, 10, 0.2366, 0.7634}, {0, 10, 0.0, 0.2775}, {949, 1000, 0.9336, 0.9610}, {0, 0, 0.0, 0.0}};
  for (const auto& c : cases) {
    const sim::Interval ci = sim::WilsonInterval(c.hits, c.trials);
    EXPECT_NEAR(ci.low, c.low, 5e-5) << c.hits << "/" << c.trials;
    EXPECT_NEAR(ci.high, c.high, 5e-5) << c.hits << "/" << c.trials;
  }
}

// The figures that carry ids, and whether anything would be fetched or run.
struct ReadPage {
  std::map<std::string, std::string> byId;
  bool scriptOrLink = false;
  int charts = 0;
};

ReadPage Read(const std::string& page) {
  ReadPage read;
  QXmlStreamReader xml(QByteArray::fromStdString(page));
  // One id is pushed per start element and popped at its end, so text is credited only when the
  // innermost open element itself has an id.
  std::vector<std::string> open;  // ids of the elements being read, "" for none
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      const auto name = xml.name().toString();
      if (name == "script" || name == "link" || name == "iframe" || name == "img" ||
          xml.attributes().hasAttribute("src") || xml.attributes().hasAttribute("href"))
        read.scriptOrLink = true;
      if (name == "svg") ++read.charts;
      open.push_back(xml.attributes().value("id").toString().toStdString());
    } else if (xml.isEndElement()) {
      open.pop_back();
    } else if (xml.isCharacters() && !open.empty() && !open.back().empty()) {
      read.byId[open.back()] += xml.text().toString().toStdString();
    }
  }
  // A malformed page would leave the reader with an error, so this is where "parses as XML" is
  // checked.
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString() << " at line "
                               << xml.lineNumber();
  return read;
}

// The report of a small run says what the summary says, and parses as XML.
TEST(ReportTest, FiguresEqualTheSummaryAndThePageIsXml) {
  sim::RunPlan plan;
  plan.firstSeed = 1;
  plan.games = 12;
  // The low limit of 30 years leaves some games unfinished, which is required below.
  plan.maxYears = 30;  // some games stop unfinished
  plan.recordHoldings = true;
  sim::RunTally tally;
  // Returning true from the callback lets the run continue to the next game.
  sim::PlaySeededGames(plan, [&tally](long long, const sim::GameOutcome& g) {
    tally.Add(g);
    return true;
  });
  std::ostringstream out;
  tally.PrintSummary(out, 0);
  const std::string summary = out.str();
  std::smatch m;
  // The regex captures eight figures in order: games played, three win counts, unfinished games,
  // mean and median unification year, and turns played.
  ASSERT_TRUE(std::regex_search(
      summary, m,
      std::regex("games played: (\\d+)\nwins: 曹操 (\\d+), 劉備 (\\d+), 孫権 (\\d+)\nunfinished: "
                 "(\\d+)\nunification year: mean ([-0-9.]+), median ([-0-9.]+)\nturns played: "
                 "(\\d+)\n")))
      << summary;
  // Group 5 is the unfinished count.
  ASSERT_NE(m[5], "0") << "the run should have unfinished games too";

  sim::ReportRun run{1, 12, 30, "9.8.7", ""};
  const std::string page = sim::BalanceReport(tally, run);
  ReadPage read = Read(page);
  const std::pair<const char*, int> figures[] = {
      {"played", 1},     {"wins-1", 2},    {"wins-2", 3},      {"wins-3", 4},
      {"unfinished", 5}, {"year-mean", 6}, {"year-median", 7}, {"turns-total", 8}};
  // Each id's text in the page must equal the matching summary group, character for character.
  for (auto [id, group] : figures) EXPECT_EQ(read.byId[id], m[group].str()) << id;
  EXPECT_FALSE(read.scriptOrLink);
  EXPECT_EQ(read.charts, 4);  // wins, unification years, holdings, game lengths
  EXPECT_NE(page.find("9.8.7"), std::string::npos) << "the version";
}

}  // namespace
}  // namespace tarnel::testing
