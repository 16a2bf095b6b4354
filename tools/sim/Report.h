#pragma once
// The balance report: one page about the games of a run, to open in any
// browser and to pass around. Everything is in the one file (styles and
// inline SVG charts, no scripts, nothing fetched), written as XHTML so
// that an XML reader takes it as well as a browser.

#include <array>
#include <cstdint>
#include <string>

#include "Tally.h"

namespace tarnel::sim {

// What the run was asked to do, shown with the figures.
struct ReportRun {
  std::uint64_t firstSeed = 0;
  long long gamesAsked = 0;
  int maxYears = 500;
  std::string version;  // of the program
  std::string drawsFile;  // where every draw came from instead of the seeds
  std::string language = "ja";  // of the page's words: "ja", or "en" with its translation installed
  std::array<bool, 4> planners{};  // the lords who planned (index 1..3)
  // The same seeds played by the fixed rule alone, when some lords planned.
  const RunTally* fixedRule = nullptr;
};

// The whole page, UTF-8. The figures the summary prints carry ids:
// played, unfinished, wins-1..wins-3, year-mean, year-median, turns-total.
std::string BalanceReport(const RunTally& tally, const ReportRun& run);

}  // namespace tarnel::sim
