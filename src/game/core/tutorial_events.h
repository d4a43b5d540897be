#pragma once

#include "engine/core/event.h"
#include "game/core/tutorial_step_type.h"

namespace game {

// What the game tells the tutorial: the thing a step waits for has happened (the battle
// started, the first food came, an upgrade was bought …). The level flow, the battlefield,
// spawning, upgrades, bonus cards and quests raise it; the tutorial manager hears it and ends
// the step if the tutorial waits there. Class-wide, so a raiser needs no tutorial.
class TutorialEvents {
 public:
  static engine::Event<TutorialStepType>& StepDone() { return stepDone_; }

 private:
  static inline engine::Event<TutorialStepType> stepDone_;
};

}  // namespace game
