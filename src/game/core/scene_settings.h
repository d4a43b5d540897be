#pragma once

#include <string>
#include <vector>

#include "game/core/calculation_info.h"
#include "game/core/quest_scriptable.h"
#include "game/core/tutorial_step_type.h"

namespace game {

// The upgrade manager's four curves, evaluated at the upgrade level.
struct UpgradeCurves {
  // Food per second.
  CalculationInfo UpgradeFoodInfo;
  CalculationInfo UpgradeFoodPriceInfo;
  // The player's base maximum health.
  CalculationInfo UpgradeHealthInfo;
  CalculationInfo UpgradeHealthPriceInfo;
};

// The sound manager's values.
struct SoundSettings {
  // Volume of every effect except the arrow sound, 0 to 1.
  float defaulVolume = 0.4f;
  // Pause before each ambience clip, in minutes.
  float ambientDelayInMin = 0;
};

// The rewarded-ad rules' values.
struct RewardAdSettings {
  // Seconds until the free-crystals allowance refills once it is used up.
  float freeCrystalsReloadTime = 28800;
  int maxFreeCrystalsAds = 2;
};

// One collider box of a base, in canvas units: its centre as an offset from the base's position,
// and its size.
struct ColliderBox {
  float x = 0;
  float y = 0;
  float w = 0;
  float h = 0;
};

// The collider boxes of the player's and the enemy's base as built in one age.
struct AgeColliderBoxes {
  std::vector<ColliderBox> playerColliders;
  std::vector<ColliderBox> enemyColliders;
};

// The values the scene sets on its objects (assets/config/scene.json).
struct SceneSettings {
  UpgradeCurves upgrades;
  SoundSettings sound;
  RewardAdSettings rewardAds;
  std::vector<QuestScriptable> quests;
  // The tutorial's steps, named, in the order of TutorialStepType; a step left out is skipped.
  std::vector<TutorialStepType> tutorialStepsAction;
  // One entry per age, in the order of CoreScriptable::AgeDatas.
  std::vector<AgeColliderBoxes> ageCollidersData;
};

}  // namespace game
