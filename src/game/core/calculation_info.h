#pragma once

#include "game/core/enums.h"

namespace game {

// A progression over a level (1 for the first): StartValue plus Progression per level, or
// StartValue times Progression per level.
struct CalculationInfo {
  float StartValue = 0;
  // The step (arithmetic) or the ratio (geometric).
  float Progression = 0;
  ProgressionCalculateType CalculateType = ProgressionCalculateType::Arithmetic;

  CalculationInfo() = default;
  CalculationInfo(float startValue, float progression, ProgressionCalculateType calculateType)
      : StartValue(startValue), Progression(progression), CalculateType(calculateType) {}

  friend bool operator==(const CalculationInfo&, const CalculationInfo&) = default;
};

}  // namespace game
