#include "planner/Planner.h"

#include <algorithm>
#include <memory>

#include "commands/ComputerLord.h"
#include "planner/Rollout.h"
#include "turns/Chooser.h"
#include "world/History.h"
#include "world/WorldRules.h"

namespace tarnel::planning {

namespace {

enum class Uses { Politics, War, Nothing };

// How much more a province is worth each year of the war, in soldiers.
constexpr double kProvinceGainPerYear = 10.0;
// After this many years without a province changing hands, a march on a
// foreign province is worth this much more (in soldiers) each further year.
constexpr int kStillYearsBeforeMarching = 5;
constexpr double kMarchBonusPerStillYear = 40.0;

// The ability each command's outcome grows with, by button 0..6.
constexpr std::array<Uses, 7> kCommandUses = {
    Uses::Politics, Uses::Politics, Uses::War, Uses::War, Uses::War, Uses::Politics, Uses::Nothing};

int Effective(const Person& p, Uses uses) {
  if (uses == Uses::Politics) return EffectiveAbility(p, p.politics);
  if (uses == Uses::War) return EffectiveAbility(p, p.war);
  return 0;
}

// The candidate strongest in what the work needs; among equals the one
// whose war is worth least this round, so the fighters stay fresh for the
// battles still to come. Work that needs nothing goes to the weakest.
PersonId BestFor(const WorldState& w, LordId lord, Uses uses) {
  PersonId best = lord;
  int bestScore = -1000000;
  for (PersonId id : ListCandidates(w, lord)) {
    const Person& p = w.person(id);
    const int fighting = EffectiveAbility(p, p.war);
    const int score = uses == Uses::Nothing ? -fighting - EffectiveAbility(p, p.politics)
                                            : Effective(p, uses) * 100 - fighting;
    if (score > bestScore) {
      best = id;
      bestScore = score;
    }
  }
  return best;
}

}  // namespace

Planner::Planner(Planners lords, Effort effort) : lords_(lords), effort_(effort) {}

Planner::~Planner() = default;

bool Planner::Plans(LordId lord) const {
  return lord >= 1 && lord <= 3 && lords_[static_cast<std::size_t>(lord)];
}

std::vector<TurnOrder> Planner::OrdersToTry(const WorldState& w) {
  const Province& p = w.province(w.currentProvince);
  const LordId lord = p.owner;
  std::vector<TurnOrder> orders;
  for (int command = 0; command <= 5; ++command) {
    const TurnOrder order =
        TurnOrder::Do(command, BestFor(w, lord, kCommandUses[static_cast<std::size_t>(command)]));
    if (OrderIsOpen(w, order)) orders.push_back(order);
  }
  // Without gold only the free ones are left; with gold a paid command
  // always does more than looking round the domain or doing nothing.
  if (orders.empty()) {
    orders.push_back(TurnOrder::Do(6, BestFor(w, lord, Uses::Nothing)));
    orders.push_back(TurnOrder::Do(7, lord));
  }
  const PersonId leader = BestFor(w, lord, Uses::War);
  for (ProvinceId n : p.neighbors) {
    const TurnOrder march = TurnOrder::MarchOn(n, w.province(n).owner == lord ? lord : leader);
    if (n != 0 && OrderIsOpen(w, march)) orders.push_back(march);
  }
  return orders;
}

double Planner::Worth(const WorldState& w, LordId lord) {
  int provinces = 0;
  double soldiers = 0;
  for (ProvinceId i = 1; i <= kProvinces; ++i) {
    const Province& p = w.province(i);
    if (p.owner != lord) continue;
    ++provinces;
    // Soldiers count by what they are worth in battle: arms and drill make
    // the same hundred stronger, which a lord at his limit of men still builds.
    soldiers += p.soldiers * (1.0 + p.armament / 300.0 + p.training / 500.0);
    // An army marches only with food for its men: food up to that is worth
    // keeping, or lords at their limit of men can never march again.
    soldiers += 0.3 * std::min(p.food, p.soldiers);
  }
  if (provinces == kProvinces) return 1e6;
  if (provinces == 0) return -1e6;
  // A province is worth more the longer the war has lasted: early on a
  // lord builds his strength, later the soldiers he keeps at home are worth
  // less than a province taken, so lords who all think ahead still end the
  // war instead of arming for ever.
  const double yearsOfWar = std::max(0, w.year - kFirstYear);
  return provinces * (100.0 + kProvinceGainPerYear * yearsOfWar) + soldiers;
}

int Planner::UnchangedSeasons(const WorldState& world) {
  const std::vector<SeasonRecord>& history = world.history;
  if (history.empty()) return 0;
  int seasons = 0;
  for (auto it = history.rbegin(); it != history.rend(); ++it, ++seasons)
    if (it->provinces != history.back().provinces) break;
  return seasons;
}

TurnOrder Planner::PlanTurn(const WorldState& world) {
  const std::vector<TurnOrder> orders = OrdersToTry(world);
  const LordId lord = world.province(world.currentProvince).owner;
  // Lords who all think ahead can hold one another off for good: once the
  // map has stood still for years, a march on a foreign province counts for
  // more each year, and the war moves on.
  const int stillYears = UnchangedSeasons(world) / 4 - kStillYearsBeforeMarching;
  const double marchBonus = stillYears > 0 ? kMarchBonusPerStillYear * stillYears : 0.0;
  const WorldState start = Rollout::StartingFrom(world);
  const std::uint64_t seed = PositionHash(world);
  auto rollout = std::make_unique<Rollout>();
  TurnOrder best = orders.front();
  double bestWorth = -1e300;
  for (const TurnOrder& order : orders) {
    double worth = 0;
    for (int future = 0; future < effort_.futures; ++future) {
      // The same futures for every order: the orders differ, not their luck.
      rollout->Reset(start, seed + static_cast<std::uint64_t>(future) * 0x9E3779B97F4A7C15ull);
      rollout->Play(order, effort_.turns);
      worth += Worth(rollout->world(), lord);
    }
    if (order.kind == TurnOrder::Kind::March && world.province(order.target).owner != lord)
      worth += marchBonus * effort_.futures;
    if (worth > bestWorth) {
      best = order;
      bestWorth = worth;
    }
  }
  return best;
}

PersonId Planner::PlanDefence(const WorldState& world) {
  return BestFor(world, world.province(world.targetProvince).owner, Uses::War);
}

}  // namespace tarnel::planning
