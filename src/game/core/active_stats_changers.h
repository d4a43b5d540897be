#pragma once

#include "game/core/enums.h"

namespace game {

// One entry of the active bonuses; copied by value.
struct ActiveStatsChangers {
  game::BonusType BonusType = game::BonusType::UnitDamage;
  // Percent.
  float BonusValue = 0;
};

}  // namespace game
