#pragma once
// A random source that hands out exactly the values a test scripts, and
// counts the draws so a test can check how many were made.

#include <deque>
#include <stdexcept>
#include <vector>

#include "world/RandomSource.h"

namespace tarnel::testing {

struct DrawsExhausted : std::runtime_error {
  DrawsExhausted() : std::runtime_error("scripted draws exhausted") {}
};

class ScriptedRandom final : public RandomSource {
 public:
  ScriptedRandom() = default;
  explicit ScriptedRandom(std::vector<double> values) { Push(values); }
  void Push(std::vector<double> values) {
    values_.insert(values_.end(), values.begin(), values.end());
  }
  void Push(double value) { values_.push_back(value); }
  double Next() override {
    if (values_.empty()) throw DrawsExhausted();
    ++drawn_;
    double v = values_.front();
    values_.pop_front();
    return v;
  }
  std::size_t drawn() const { return drawn_; }
  std::size_t left() const { return values_.size(); }

 private:
  std::deque<double> values_;
  std::size_t drawn_ = 0;
};

}  // namespace tarnel::testing
