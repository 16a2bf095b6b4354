#pragma once
// Lords that think ahead: at each of their decisions they try every order
// open to them on copies of the world, play each copy forward with the
// fixed rule for every lord and the planner's own draws, and take the order
// whose futures come out best for them. They see the world as any lord
// does and never draw from the game: the same world always gets the same
// decision, so a game replays exactly.

#include <array>
#include <vector>

#include "world/LordPlanner.h"

namespace tarnel::planning {

// How hard a planner thinks. The defaults keep a decision within a few
// milliseconds on one core.
struct Effort {
  int futures = 6;  // futures played for each order, the same ones for every order
  int turns = 21;  // province turns played forward in each (a round and a half)
};

// Which lords (1..3) plan.
using Planners = std::array<bool, 4>;

class Planner final : public LordPlanner {
 public:
  explicit Planner(Planners lords, Effort effort = {});
  ~Planner() override;
  bool Plans(LordId lord) const override;
  TurnOrder PlanTurn(const WorldState& world) override;
  PersonId PlanDefence(const WorldState& world) override;

  // The orders a lord may give on the current province's turn, each with
  // the person best suited to it.
  static std::vector<TurnOrder> OrdersToTry(const WorldState& world);
  // How good the world is for `lord`: provinces held above all (the more
  // so the longer the war has lasted), then soldiers by their arms and drill.
  static double Worth(const WorldState& world, LordId lord);
  // How many seasons, counted back from the last one closed, have ended
  // with every lord holding as many provinces as now.
  static int UnchangedSeasons(const WorldState& world);

 private:
  Planners lords_;
  Effort effort_;
};

}  // namespace tarnel::planning
