#pragma once

#include "game/core/color.h"
#include "game/core/enums.h"

namespace game {

// The draw weight of one card of a rarity at a cards level.
struct RarityData {
  game::Rarity Rarity = game::Rarity::Common;
  float BonusCardDropChance = 0;
};

// Copied by value.
struct RarityColor {
  game::Rarity Rarity = game::Rarity::Common;
  game::Color Color;
};

}  // namespace game
