/*
 * Finds the drop weight of a rarity by scanning one level's entries in order.
 */
#include "game/core/cards_level_data.h"

namespace game {

float CardsLevelData::RarityDropChance(game::Rarity rarity) const {
  for (const RarityData& entry : RarityDatas) {
    if (entry.Rarity == rarity) return entry.BonusCardDropChance;
  }
  return 0;
}

}  // namespace game
