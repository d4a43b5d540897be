#pragma once

#include <optional>
#include <string_view>

namespace game {

// The tutorial's steps in the order they run. The designer data lists them by these names, in
// this order; the hooks that end a step name it here, never by its position.
enum class TutorialStepType {
  PointAtBattleButton,
  WaitForFirstFood,
  PointAtFirstUnitCard,
  FinishFirstSpawn,
  PointAtUpgradesTab,
  PointAtFoodUpgrade,
  FinishFoodUpgrade,
  PointAtEvolutionTab,
  ExplainEvolution,
  FinishDailyQuest,
  PointAtQuestReward,
  FinishQuests,
  PointAtCardsTab,
  PointAtBuyCard,
  PointAtNextLocation,
  PointAtDungeonsTab,
  FinishTutorial,
};

inline constexpr int kTutorialStepTypeCount =
    static_cast<int>(TutorialStepType::FinishTutorial) + 1;

std::string_view TutorialStepName(TutorialStepType step);
std::optional<TutorialStepType> TutorialStepFromName(std::string_view name);

}  // namespace game
