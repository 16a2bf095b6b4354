#include "Runner.h"

#include <condition_variable>
#include <exception>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "Check.h"

namespace tarnel::sim {

namespace {

GameOutcome PlayOne(const RunPlan& plan, long long index) {
  InvariantChecker checker;  // it follows one game's rounds
  GameSettings settings;
  settings.maxYears = plan.maxYears;
  settings.recordHoldings = plan.recordHoldings;
  settings.planners = plan.planners;
  if (plan.check) {
    settings.afterTurn = [&checker](const Game& g) { return checker.AfterTurnBegun(g); };
    settings.atNewYear = [&checker](const Game& g) { return checker.AtNewYear(g); };
  }
  SeededRandom random(plan.firstSeed + static_cast<std::uint64_t>(index));
  NoFilesPlatform platform;
  return PlayDemoGame(random, platform, settings);
}

// Games finished out of order wait here until the caller takes them in
// order. Players run at most `ahead` games past the one the caller waits
// for, so a long run holds only a few outcomes at a time.
class Results {
 public:
  Results(long long games, long long ahead) : games_(games), ahead_(ahead) {}

  // The next game for a player, or −1 when the run is over or stopped.
  long long Claim() {
    std::unique_lock lock(mutex_);
    room_.wait(lock, [&] { return stopped_ || next_ >= games_ || next_ < taken_ + ahead_; });
    if (stopped_ || next_ >= games_) return -1;
    return next_++;
  }
  void Finish(long long index, GameOutcome outcome) {
    std::lock_guard lock(mutex_);
    done_.emplace(index, std::move(outcome));
    ready_.notify_all();
  }
  void Fail(std::exception_ptr error) {
    std::lock_guard lock(mutex_);
    if (!error_) error_ = error;
    stopped_ = true;
    ready_.notify_all();
    room_.notify_all();
  }
  // Waits for game `index`; rethrows what a player failed with.
  GameOutcome Take(long long index) {
    std::unique_lock lock(mutex_);
    ready_.wait(lock, [&] { return error_ || done_.count(index) > 0; });
    if (error_) std::rethrow_exception(error_);
    GameOutcome outcome = std::move(done_.at(index));
    done_.erase(index);
    taken_ = index + 1;
    room_.notify_all();
    return outcome;
  }
  void Stop() {
    std::lock_guard lock(mutex_);
    stopped_ = true;
    room_.notify_all();
  }

 private:
  const long long games_, ahead_;
  std::mutex mutex_;
  std::condition_variable ready_, room_;
  std::map<long long, GameOutcome> done_;
  long long next_ = 0, taken_ = 0;
  bool stopped_ = false;
  std::exception_ptr error_;
};

long long PlayOnThisThread(const RunPlan& plan, const GameDone& done) {
  for (long long i = 0; i < plan.games; ++i)
    if (!done(i, PlayOne(plan, i))) return i + 1;
  return plan.games;
}

}  // namespace

long long PlaySeededGames(const RunPlan& plan, const GameDone& done) {
  if (plan.jobs <= 1 || plan.games <= 1) return PlayOnThisThread(plan, done);

  Results results(plan.games, 32LL * plan.jobs);
  std::vector<std::thread> players;
  for (int t = 0; t < plan.jobs; ++t) {
    players.emplace_back([&] {
      try {
        for (long long i = results.Claim(); i >= 0; i = results.Claim())
          results.Finish(i, PlayOne(plan, i));
      } catch (...) {
        results.Fail(std::current_exception());
      }
    });
  }
  long long handed = 0;
  try {
    bool goOn = true;
    while (goOn && handed < plan.games) {
      const GameOutcome outcome = results.Take(handed);
      goOn = done(handed, outcome);
      ++handed;
    }
  } catch (...) {
    results.Stop();
    for (auto& p : players) p.join();
    throw;
  }
  results.Stop();
  for (auto& p : players) p.join();
  return handed;
}

}  // namespace tarnel::sim
