/*
 * Adds up each game's outcome into counts, sums and per-game lists, and works out quantiles,
 * medians and intervals from them when asked. Add must run once per game; HeldAt and GoingAt read
 * two year-by-year tables that Add grows. recorded_ holds the holdings at each new year a game
 * reached, and endedBefore_ holds a game's end holdings, filed at the year just after its last new
 * year. DecisionMicrosAt keeps a sorted copy of the decision times in a mutable member and sorts
 * it again whenever the count has changed. The free functions work only on the values passed to
 * them.
 */
#include "Tally.h"

#include <algorithm>
#include <cmath>
#include <iomanip>

#include "world/Scenario.h"

namespace tarnel::sim {

void RunTally::Add(const GameOutcome& game) {
  ++played_;
  turnsPlayed_ += game.turns;
  turnsPerGame_.push_back(game.turns);
  decisionMicros_.insert(decisionMicros_.end(), game.decisionMicros.begin(),
                         game.decisionMicros.end());
  if (game.end == GameEnd::Unified) {
    // at() throws for a winner outside 0..3 instead of counting it somewhere else.
    ++wins_.at(static_cast<std::size_t>(game.winner));
    unificationYears_.push_back(game.year);
    unifiers_.push_back(game.winner);
  } else {
    ++unfinished_;
  }

  const std::size_t years = game.holdingsAtNewYear.size();
  // A game with no new-year holdings adds nothing to either year table, not even its end holdings.
  if (years == 0) return;
  if (recorded_.size() < years) recorded_.resize(years);
  // One more slot than recorded_: a game with holdings at new years 0..2 files its end holdings at
  // index 3.
  if (endedBefore_.size() < years + 1) endedBefore_.resize(years + 1);
  for (std::size_t k = 0; k < years; ++k)
    for (std::size_t owner = 0; owner < 4; ++owner)
      ++recorded_[k][owner][static_cast<std::size_t>(game.holdingsAtNewYear[k][owner])];
  for (std::size_t owner = 0; owner < 4; ++owner)
    ++endedBefore_[years][owner][static_cast<std::size_t>(game.holdingsAtEnd[owner])];
}

// Games still going at year k, plus every game whose end holdings were filed at 0..k. With one
// game of 2 years and one of 5, year 3 takes the longer game from recorded_[3] and the shorter
// from endedBefore_[2].
HeldCounts RunTally::HeldAt(int yearIndex, LordId owner) const {
  HeldCounts counts{};
  const auto o = static_cast<std::size_t>(owner);
  const auto k = static_cast<std::size_t>(yearIndex);
  if (k < recorded_.size()) counts = recorded_[k][o];
  for (std::size_t j = 0; j <= k && j < endedBefore_.size(); ++j)
    for (std::size_t h = 0; h < counts.size(); ++h) counts[h] += endedBefore_[j][o][h];
  return counts;
}

// Each game recorded at k adds exactly one to owner 0's buckets, so their sum is the number of
// games that reached that new year.
long long RunTally::GoingAt(int yearIndex) const {
  const auto k = static_cast<std::size_t>(yearIndex);
  if (k >= recorded_.size()) return 0;
  long long going = 0;
  for (long long games : recorded_[k][0]) going += games;
  return going;
}

std::string RunTally::EachLord() const {
  std::string out;
  for (LordId lord = 1; lord <= 3; ++lord)
    out += (lord > 1 ? ", " : "") + OpeningLordName(lord) + " " + std::to_string(wins(lord));
  return out;
}

void RunTally::PrintSummary(std::ostream& out, double seconds) const {
  out << "games played: " << played_ << '\n';
  out << "wins: " << EachLord() << '\n';
  out << "unfinished: " << unfinished_ << '\n';
  if (unificationYears_.empty()) {
    out << "unification year: mean -, median -\n";
  } else {
    double sum = 0;
    for (int y : unificationYears_) sum += y;
    const double mean = sum / double(unificationYears_.size());
    out << std::fixed << std::setprecision(1) << "unification year: mean " << mean << ", median "
        << Median({unificationYears_.begin(), unificationYears_.end()}) << '\n';
  }
  out << "turns played: " << turnsPlayed_ << '\n';
  // A zero or negative time prints 0.0 instead of dividing by it.
  out << std::fixed << std::setprecision(1)
      << "games per second: " << (seconds > 0 ? double(played_) / seconds : 0.0) << '\n';
  // Without planner decisions the summary ends before the timing line.
  if (decisionMicros_.empty()) return;
  out << std::fixed << std::setprecision(2) << "planner decisions: " << decisionMicros_.size()
      << ", median " << DecisionMicrosAt(0.5) / 1000 << " ms, 99th percentile "
      << DecisionMicrosAt(0.99) / 1000 << " ms, longest " << DecisionMicrosAt(1.0) / 1000
      << " ms\n";
}

void RunTally::PrintFixedRuleWins(std::ostream& out) const {
  out << "wins by the fixed rule alone: " << EachLord() << ", unfinished " << unfinished_ << '\n';
}

double RunTally::DecisionMicrosAt(double q) const {
  if (decisionMicros_.empty()) return 0;
  // Add only appends, so an equal size means the cached sort is still current.
  if (sortedMicros_.size() != decisionMicros_.size()) {
    sortedMicros_ = decisionMicros_;
    std::sort(sortedMicros_.begin(), sortedMicros_.end());
  }
  const auto n = static_cast<long long>(sortedMicros_.size());
  // Nearest rank, clamped to 1..n: with n = 200, q = 0.99 gives rank 198; q = 1.0 gives the
  // longest; q = 0.5 with n = 5 gives rank 3, the middle one.
  const long long rank = std::clamp(static_cast<long long>(std::ceil(q * double(n))), 1LL, n);
  return sortedMicros_[static_cast<std::size_t>(rank - 1)];
}

// Walks the buckets, adding up counts until they reach the rank. For {2, 0, 3} and q = 0.5, the
// rank is 3, reached at bucket 2.
int Quantile(const HeldCounts& counts, double q) {
  long long total = 0;
  for (long long c : counts) total += c;
  if (total == 0) return 0;
  const long long rank = std::max(1LL, static_cast<long long>(std::ceil(q * double(total))));
  long long seen = 0;
  for (std::size_t h = 0; h < counts.size(); ++h) {
    seen += counts[h];
    if (seen >= rank) return static_cast<int>(h);
  }
  // Reached only when the rank exceeds the total, as for q above 1.
  return static_cast<int>(counts.size()) - 1;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  // For n = 4 this is the mean of values[1] and values[2].
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

Interval WilsonInterval(long long hits, long long trials) {
  if (trials <= 0) return {};
  constexpr double z = 1.959963984540054;  // the normal quantile of 97.5%
  const double n = double(trials);
  const double p = double(hits) / n;
  const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
  const double half = z / (1 + z * z / n) * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n));
  // For 0 hits out of 10, the centre and half-width are both about 0.139, giving roughly [0,
  // 0.278]; the clamp absorbs rounding below 0 or above 1.
  return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

}  // namespace tarnel::sim
