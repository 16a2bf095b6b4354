#pragma once
// The decisions a computer lord makes, for the lords that decide them
// themselves instead of by the fixed rule: what the turn's province does
// (a command by one of the lord's persons, or a march on a neighbour, an
// attack led by one of them) and who defends a province under attack.
// A lord no planner takes keeps the fixed rule and its draws exactly. A
// planner is told the world as any lord may look at it and never draws
// from the game's random source: its choices are a function of the world.

#include "world/WorldState.h"

namespace tarnel {

struct TurnOrder {
  enum class Kind { Command, March };
  Kind kind = Kind::Command;
  int command = 7;  // Command: 0..7, as the command buttons (7 does nothing)
  ProvinceId target = 0;  // March: the neighbour marched on (own: a transfer)
  PersonId person = 0;  // who carries out the command or leads the attack

  static TurnOrder Do(int command, PersonId person) { return {Kind::Command, command, 0, person}; }
  static TurnOrder MarchOn(ProvinceId target, PersonId person) {
    return {Kind::March, 7, target, person};
  }
  friend bool operator==(const TurnOrder&, const TurnOrder&) = default;
};

class LordPlanner {
 public:
  virtual ~LordPlanner() = default;
  // Whether this lord (1..3) decides for himself.
  virtual bool Plans(LordId lord) const = 0;
  // The order for the turn of world.currentProvince, whose owner Plans.
  virtual TurnOrder PlanTurn(const WorldState& world) = 0;
  // Who defends world.targetProvince, whose owner Plans, against the
  // attack of world.actingPerson from world.currentProvince.
  virtual PersonId PlanDefence(const WorldState& world) = 0;
};

}  // namespace tarnel
