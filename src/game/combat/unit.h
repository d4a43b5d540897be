#pragma once

#include <functional>

#include "game/combat/unit_base.h"
#include "game/core/unit_data.h"

namespace game {

// One fighter on the battlefield. The spawner sets the stats, the side and the death callback
// right after instantiating the template, before the unit starts. Targeting, movement and
// attacks are not built yet: a unit stays where it was spawned.
class Unit final : public UnitBase {
 public:
  const game::UnitStats& UnitStats() const { return unitStats_; }
  void SetUnitStats(const game::UnitStats& stats) { unitStats_ = stats; }
  // True for the player's units, false for the enemy's.
  bool PlayerUnit() const { return playerUnit_; }
  void SetPlayerUnit(bool value) { playerUnit_ = value; }

  // Run when the unit dies through Die(); may be empty.
  std::function<void()> DieAction;

  void SearchTarget() override {}
  void Move() override {}
  void Attack() override {}
  void TakeDamage(float /*damage*/) override {}
  void Die() override {}

 private:
  game::UnitStats unitStats_;
  bool playerUnit_ = false;
};

}  // namespace game
