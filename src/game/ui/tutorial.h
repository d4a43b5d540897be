#pragma once

#include <functional>
#include <vector>

#include "game/core/tutorial_step_type.h"

namespace game {

// One step of a tutorial: which it is, and the action run when it begins.
struct TutorialStepAction {
  TutorialStepType step = TutorialStepType::PointAtBattleButton;
  std::function<void()> action;
};

// One tutorial: its steps in the order they run; the position is what the save counts.
struct Tutorial {
  std::vector<TutorialStepAction> stepsAction;
};

}  // namespace game
