/*
 * Looks entries up by scanning the configured lists from the front, so among duplicates the
 * earlier one wins and list order matters.
 */
#include "game/core/core_scriptable.h"

namespace game {

game::Color CoreScriptable::GetRarityColor(game::Rarity rarity) const {
  for (const RarityColor& entry : RarityColors) {
    if (entry.Rarity == rarity) return entry.Color;
  }
  return {};
}

const BonusCardData* CoreScriptable::GetBonusCardData(std::string_view name) const {
  for (const BonusCardData& card : BonusCards) {
    if (card.Name == name) return &card;
  }
  return nullptr;
}

}  // namespace game
