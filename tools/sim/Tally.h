#pragma once
// What a run of games came to, added up game by game in game order: the
// summary tarnel-sim prints and the figures of the balance report. Every
// figure is a count or a sum of whole numbers, so it comes out the same
// whichever thread played which game.

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "Simulator.h"

namespace tarnel::sim {

// Provinces held (0..14) by one owner in one year, counted over the games.
using HeldCounts = std::array<long long, kProvinces + 1>;

class RunTally {
 public:
  void Add(const GameOutcome& game);

  long long played() const { return played_; }
  long long unfinished() const { return unfinished_; }
  long long wins(LordId lord) const { return wins_.at(static_cast<std::size_t>(lord)); }
  long long turnsPlayed() const { return turnsPlayed_; }
  // In game order, one entry per unified game: its year and its winner.
  const std::vector<int>& unificationYears() const { return unificationYears_; }
  const std::vector<LordId>& unifiers() const { return unifiers_; }
  // In game order, one entry per game.
  const std::vector<long long>& turnsPerGame() const { return turnsPerGame_; }

  // The new years seen, from the opening year on, by the longest game.
  int yearsSeen() const { return static_cast<int>(recorded_.size()); }
  // How many games held how many provinces of `owner` (0 neutral, 1..3) at
  // the new year kOpeningYear + yearIndex. A game already over counts with
  // what it held at its end, so every year counts every game that recorded
  // its holdings.
  HeldCounts HeldAt(int yearIndex, LordId owner) const;
  // How many games were still going at that new year.
  long long GoingAt(int yearIndex) const;

  // The planners' decision times, in microseconds, of every game so far.
  const std::vector<float>& decisionMicros() const { return decisionMicros_; }
  // A decision time's quantile q (0 < q <= 1), nearest rank; 0 with none.
  double DecisionMicrosAt(double q) const;

  // games played, wins, unfinished, unification year, turns, games per second;
  // the planners' decision times when they decided anything.
  void PrintSummary(std::ostream& out, double seconds) const;
  // The wins of the same seeds played by the fixed rule alone, for a run
  // with planners.
  void PrintFixedRuleWins(std::ostream& out) const;

 private:
  using YearCounts = std::array<HeldCounts, 4>;

  long long played_ = 0, unfinished_ = 0, turnsPlayed_ = 0;
  std::array<long long, 4> wins_{};
  std::vector<int> unificationYears_;
  std::vector<LordId> unifiers_;
  std::vector<long long> turnsPerGame_;
  std::vector<YearCounts> recorded_;  // holdings at each new year
  // [k]: the end holdings of games whose last new year was k − 1
  std::vector<YearCounts> endedBefore_;
  std::vector<float> decisionMicros_;
  mutable std::vector<float> sortedMicros_;  // decisionMicros_, sorted when asked

  // "曹操 W, 劉備 W, 孫権 W": each lord's wins, by the opening roster's names.
  std::string EachLord() const;
};

// The smallest value whose share of the counts reaches q (0 < q ≤ 1): the
// nearest-rank quantile.
int Quantile(const HeldCounts& counts, double q);
// The middle value of sorted values (the mean of the two middle ones for an
// even count); 0 when there are none.
double Median(std::vector<double> values);

struct Interval {
  double low = 0, high = 0;
};
// The Wilson score interval at 95% for `hits` out of `trials`.
Interval WilsonInterval(long long hits, long long trials);

}  // namespace tarnel::sim
