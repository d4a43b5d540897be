#include "game/ui/tutorial_manager.h"

namespace game {

bool TutorialManager::TutorialActive() const {
  return false;
}

int TutorialManager::TutorialStepId() const {
  return 0;
}

void TutorialManager::Init() {}

void TutorialManager::StepComplete() {}

void TutorialManager::ShowBattleBtnFinger() {}

void TutorialManager::HideBattleBtnFinger() {}

void TutorialManager::ShowUpgradeFoodFinger() {}

void TutorialManager::HideUpgradeFoodFinger() {}

void TutorialManager::ShowEvolveFinger() {}

void TutorialManager::HideEvolveFinger() {}

}  // namespace game
