#pragma once

#include <string>

#include "game/core/enums.h"

namespace game {

// One card of the catalogue.
struct BonusCardData {
  // Unique key of the card and of the player's record of it.
  std::string Name;
  std::string Description;
  // Sprite name.
  std::string Icon;
  game::Rarity Rarity = game::Rarity::Common;
  game::BonusType BonusType = game::BonusType::UnitDamage;
  // Percent at level 0.
  float BonusValue = 0;
  // Growth of the bonus per card level.
  float UpgradeBonusModifier = 0;
};

}  // namespace game
