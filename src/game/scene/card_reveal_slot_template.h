#pragma once

#include <glm/glm.hpp>

namespace game {

// The cell of one revealed card: the tile at 1.3 times its size with its glow, and its name,
// rarity and bonus beneath.
inline constexpr glm::vec2 kCardRevealSlotSize{264, 308};
inline constexpr char kCardRevealSlotTemplate[] = "CardRevealSlot";

// Registers the reveal cell (a CardRevealSlot around a card tile) under kCardRevealSlotTemplate.
// Needs the card tile template registered first.
void RegisterCardRevealSlotTemplate();

}  // namespace game
