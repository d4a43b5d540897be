#pragma once

#include <glm/glm.hpp>

namespace game {

// The natural size of a card tile; layouts that show tiles bigger scale their parent.
inline constexpr glm::vec2 kCardTileSize{120, 160};

// Registers the card tile (a BonusCard on a pressable rarity frame) under the configuration's
// BonusCardRef. A fresh tile is named "BonusCard"; its owner renames it for scripts.
void RegisterCardTileTemplate();

}  // namespace game
