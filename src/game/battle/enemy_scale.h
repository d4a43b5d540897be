#pragma once

#include "game/core/timeline_growth.h"

namespace game {

// The enemy's multipliers for the battle being played: the timeline's growth in a campaign
// battle, none in a dungeon (its difficulties are a ramp of their own) or without a level.
EnemyScale CurrentEnemyScale();

}  // namespace game
