#pragma once

#include "engine/scene/behaviour.h"
#include "game/combat/i_damagable.h"

namespace game {

// The fighting component of a unit template; spawners create units through it.
class UnitBase : public engine::Behaviour, public IDamagable {
 public:
  virtual void SearchTarget() = 0;
  virtual void Move() = 0;
  virtual void Attack() = 0;
};

}  // namespace game
