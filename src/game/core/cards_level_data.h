#pragma once

#include <vector>

#include "game/core/enums.h"
#include "game/core/rarity_data.h"

namespace game {

// One bonus-card collection level.
struct CardsLevelData {
  // Holds an entry for every rarity, whether or not a card of it can drop at this level.
  std::vector<RarityData> RarityDatas;
  // How many cards from the start of the catalogue can drop.
  int AvailableCardsCount = 0;
  // Draws needed to leave the level.
  int CardsToNextLevel = 0;

  // The weight of the first entry for rarity. The loader refuses levels that lack an entry for a
  // rarity; for such a rarity this gives 0.
  float RarityDropChance(game::Rarity rarity) const;
};

}  // namespace game
