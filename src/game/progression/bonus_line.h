#pragma once

#include <string>

#include "game/core/enums.h"

namespace game {

// "\nAll units health +25%" or "\nAll units damage +25%", the percent rounded to a whole number
// with halves away from zero; empty for the bonuses no unit applies.
std::string BonusLine(BonusType type, float percent);

}  // namespace game
