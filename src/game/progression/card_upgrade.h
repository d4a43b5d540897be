#pragma once

#include "game/core/saturating_math.h"
#include "game/core/save_limits.h"

namespace game {

// Duplicates that pay for a card's next level. The manager's price, the details window's offer,
// the tile's mark and the demo bot all read this one rule.
inline int CardUpgradeCost(int level) {
  return SaturatingAdd(level, 2);
}

// Enough duplicates, and the card below its last level.
inline bool CardUpgradeAffordable(int level, int collected) {
  return level < SaveLimits::kMaxCardLevel && collected >= CardUpgradeCost(level);
}

}  // namespace game
