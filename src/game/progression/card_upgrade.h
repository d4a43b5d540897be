#pragma once

#include "game/core/saturating_math.h"

namespace game {

// Duplicates that pay for a card's next level. The manager's price, the details window's offer,
// the tile's mark and the demo bot all read this one rule.
inline int CardUpgradeCost(int level) {
  return SaturatingAdd(level, 2);
}

inline bool CardUpgradeAffordable(int level, int collected) {
  return collected >= CardUpgradeCost(level);
}

}  // namespace game
