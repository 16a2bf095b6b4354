/*
 * Plays one demo game and records how it went. SimView turns the game's view calls into trace
 * lines, counts turns and fires the checks handed to it. PlayDemoGame wires the view, the game, an
 * optional timed planner and the year limit, then ticks the computer timer until the game ends,
 * the save turn is reached or a draw source or check throws. Whatever stopped it, the outcome is
 * filled from the final world, and the trace gets its closing state lines.
 */
#include "Simulator.h"

#include <algorithm>
#include <limits>

#include <time.h>

#include "DrawFile.h"
#include "SimView.h"
#include "planner/Planner.h"
#include "planner/Rollout.h"
#include "world/WorldRules.h"

#include <utility>

namespace tarnel::sim {

// Only a CR directly followed by LF is replaced, and both are skipped; a lone CR or LF is kept.
// For example "a\r\nb" becomes "a\nb" written with a backslash.
std::string OneLine(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      out += "\\n";
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

void SimView::ShowMessage(const std::string& text, PersonId, const Picture&, bool) {
  if (trace) *trace << "M " << OneLine(text) << '\n';
}

// Each marker move counts as one turn begun. The trace line is written before the check, so a turn
// that breaks an invariant still shows in the trace.
void SimView::MoveMarker(ProvinceId province) {
  ++turns;
  if (trace) {
    const WorldState& w = game->world();
    *trace << "T " << w.year << ' ' << w.season << ' ' << province << ' ' << w.currentLord << '\n';
  }
  if (onTurnBegun) onTurnBegun();
}

void SimView::AppendChronicleLine(const std::string& line) {
  if (trace) *trace << "C " << OneLine(line) << '\n';
  // Only the year line starts with stars; the opening year's line counts too.
  if (line.rfind("*** ", 0) != 0) return;
  // Holdings are taken before the new-year check, so the year that breaks an invariant is still
  // recorded.
  if (holdingsAtNewYear) holdingsAtNewYear->push_back(CountHoldings(game->world()));
  if (onNewYear) onNewYear();
}

namespace {

// A dash keeps an empty name from dropping a field out of the space-separated S line; the static
// keeps the returned reference valid.
const std::string& OrDash(const std::string& s) {
  static const std::string dash = "-";
  return s.empty() ? dash : s;
}

// The year a game stops in, counted wide: a limit past the last year an int
// holds is no limit at all.
int StopYear(int maxYears) {
  // Added as long long so a huge maxYears cannot overflow: zero or negative is raised to one year
  // past the opening year, and anything past INT_MAX is capped there.
  const long long year = static_cast<long long>(kOpeningYear) + maxYears;
  return static_cast<int>(
      std::clamp<long long>(year, kOpeningYear + 1, std::numeric_limits<int>::max()));
}

LordId Unifier(const WorldState& w) {
  for (LordId lord = 1; lord <= 3; ++lord)
    if (CountProvincesOf(w, lord) == kProvinces) return lord;
  // No lord holds every province.
  return 0;
}

}  // namespace

std::string InvariantReport(const std::string& source, long long game, const GameOutcome& outcome) {
  return "tarnel-sim: invariant broken: " + source + " (game " + std::to_string(game) + "), year " +
         std::to_string(outcome.year) + " season " + std::to_string(outcome.season) + ", turn " +
         std::to_string(outcome.turns) + ": " + outcome.invariantBroken;
}

GameAssets BlankAssets() { return planning::BlankFaceKit(); }

Holdings CountHoldings(const WorldState& w) {
  Holdings held{};
  for (ProvinceId p = 1; p <= kProvinces; ++p) {
    const LordId owner = w.province(p).owner;
    // Owners outside 0..3 are not counted, so the four counts can sum to less than kProvinces.
    if (owner >= 0 && owner <= 3) ++held[static_cast<std::size_t>(owner)];
  }
  return held;
}

void WriteFinalState(std::ostream& out, const WorldState& w) {
  out << "Y " << w.year << ' ' << w.season << '\n';
  for (ProvinceId i = 1; i <= kProvinces; ++i) {
    const Province& p = w.province(i);
    out << "P " << i << ' ' << p.owner << ' ' << p.farmland << ' ' << p.town << ' ' << p.food << ' '
        << p.gold << ' ' << p.soldiers << ' ' << p.training << ' ' << p.armament << ' '
        << p.hasMoved << '\n';
  }
  for (PersonId s = 0; s < kPersonSlots; ++s) {
    const Person& p = w.person(s);
    out << "S " << s << ' ' << OrDash(p.name) << ' ' << p.birthYear << ' ' << p.politics << ' '
        << p.war << ' ' << p.hasActed << ' ' << OrDash(p.parentName) << '\n';
  }
}

SavedGame AsDemo(SavedGame saved) {
  if (saved.world.playerLord == kDemoPlayer) return saved;
  // An already-demo save comes back unchanged; otherwise the buttons are cleared and the computer
  // timer is set so the game ticks itself.
  saved.world.playerLord = kDemoPlayer;
  saved.buttons = {};
  saved.computerTimer = true;
  return saved;
}

namespace {

// The planners' decisions, each timed.
class TimedPlanner final : public LordPlanner {
 public:
  // micros_ is a reference: in PlayDemoGame it is the outcome's vector, which is declared before
  // the planner and outlives it.
  TimedPlanner(const std::array<bool, 4>& lords, std::vector<float>& micros)
      : planner_(lords), micros_(micros) {}
  // The processor time of this thread: what the decision costs on one
  // core, whatever else the machine is running.
  template <typename Decide>
  auto Timed(Decide&& decide) {
    const double began = ThreadMicros();
    auto decision = decide();
    micros_.push_back(static_cast<float>(ThreadMicros() - began));
    return decision;
  }
  static double ThreadMicros() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    // Seconds and nanoseconds folded into microseconds.
    return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
  }
  bool Plans(LordId lord) const override { return planner_.Plans(lord); }
  TurnOrder PlanTurn(const WorldState& world) override {
    return Timed([&] { return planner_.PlanTurn(world); });
  }
  PersonId PlanDefence(const WorldState& world) override {
    return Timed([&] { return planner_.PlanDefence(world); });
  }

 private:
  planning::Planner planner_;
  std::vector<float>& micros_;
};

// The saved turn began in the run that saved it; the resumed run prints
// and checks only what comes after it.
std::string ResumeQuietly(Game& game, SimView& view, const SavedGame& saved) {
  // Trace and checks are taken out while the saved turn is resumed, then put back; turns restarts
  // from the game's own count.
  std::ostream* const trace = std::exchange(view.trace, nullptr);
  auto onTurnBegun = std::exchange(view.onTurnBegun, nullptr);
  auto onNewYear = std::exchange(view.onNewYear, nullptr);
  std::string refused = game.Resume(saved);
  view.trace = trace;
  view.onTurnBegun = std::move(onTurnBegun);
  view.onNewYear = std::move(onNewYear);
  view.turns = game.turnsBegun();
  return refused;
}

}  // namespace

GameOutcome PlayDemoGame(RandomSource& random, Platform& platform, const GameSettings& settings,
                         std::function<void(Game&)> atEnd) {
  SimView view;
  view.trace = settings.trace ? settings.out : nullptr;
  Game game(view, random, platform, BlankAssets());
  view.game = &game;
  // A check's non-empty text becomes an InvariantBroken throw, caught below, which ends the game
  // at that point.
  auto stopWhenBroken = [&game](std::function<std::string(const Game&)> check) {
    return [&game, check] {
      std::string broken = check(game);
      if (!broken.empty()) throw InvariantBroken(broken);
    };
  };
  if (settings.afterTurn) view.onTurnBegun = stopWhenBroken(settings.afterTurn);
  if (settings.atNewYear) view.onNewYear = stopWhenBroken(settings.atNewYear);
  GameOutcome outcome;
  std::optional<TimedPlanner> planner;
  if (settings.planners[1] || settings.planners[2] || settings.planners[3]) {
    planner.emplace(settings.planners, outcome.decisionMicros);
    game.SetPlanner(&*planner);
  }
  if (settings.recordHoldings) view.holdingsAtNewYear = &outcome.holdingsAtNewYear;
  game.SetYearLimit(StopYear(settings.maxYears));

  try {
    if (settings.resume) {
      outcome.resumeRefused = ResumeQuietly(game, view, *settings.resume);
      // A refused resume returns at once, leaving end, year, turns and holdings at their defaults.
      if (!outcome.resumeRefused.empty()) return outcome;
      if (settings.resumed) settings.resumed(game.world());
    } else {
      game.Start(8);
    }
    // The loop ends when the game ends or stops arming the computer timer.
    while (!game.ended() && game.computerTimerArmed()) {
      if (game.turnsBegun() == settings.saveAtTurn) {
        // Between two ticks: the turn has begun and nothing of it is played.
        outcome.saved = game.Capture();
        break;
      }
      game.ComputerTick();
    }
  } catch (const DrawsExhausted&) {
    outcome.drawsExhausted = true;
  } catch (const InvariantBroken& e) {
    outcome.invariantBroken = e.what();
  }
  // Filled after every way out of the loop, thrown or not.
  outcome.end = game.end();
  outcome.year = game.world().year;
  outcome.season = game.world().season;
  outcome.turns = view.turns;
  outcome.holdingsAtEnd = CountHoldings(game.world());
  if (outcome.end == GameEnd::Unified) outcome.winner = Unifier(game.world());
  if (settings.out && outcome.drawsExhausted) *settings.out << "draws exhausted\n";
  // A game stopped for its save writes no final state.
  if (settings.out && (settings.trace || outcome.drawsExhausted) && !outcome.saved)
    WriteFinalState(*settings.out, game.world());
  // atEnd sees the game while it still exists.
  if (atEnd) atEnd(game);
  return outcome;
}

}  // namespace tarnel::sim
