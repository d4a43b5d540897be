#include "game/progression/bonus_line.h"

#include <fmt/format.h>

#include <cmath>

namespace game {

std::string BonusLine(BonusType type, float percent) {
  // Formatting alone would round a half to even (12.5 to 12).
  const double whole = std::round(static_cast<double>(percent));
  if (type == BonusType::UnitHealth) return fmt::format("\nAll units health +{0:.0f}%", whole);
  if (type == BonusType::UnitDamage) return fmt::format("\nAll units damage +{0:.0f}%", whole);
  return "";
}

}  // namespace game
