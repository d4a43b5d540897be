/*
 * Converts tutorial steps to their names and back through one table indexed by enumeration value,
 * so a step added or moved in the enumeration must be added or moved here alike.
 */
#include "game/core/tutorial_step_type.h"

#include <array>

namespace game {

namespace {

// By enumeration value.
constexpr std::array<std::string_view, kTutorialStepTypeCount> kNames{
    "PointAtBattleButton", "WaitForFirstFood",   "PointAtFirstUnitCard", "FinishFirstSpawn",
    "PointAtUpgradesTab",  "PointAtFoodUpgrade", "FinishFoodUpgrade",    "PointAtEvolutionTab",
    "ExplainEvolution",    "FinishDailyQuest",   "PointAtQuestReward",   "FinishQuests",
    "PointAtCardsTab",     "PointAtBuyCard",     "PointAtNextLocation",  "PointAtDungeonsTab",
    "FinishTutorial"};

}  // namespace

std::string_view TutorialStepName(TutorialStepType step) {
  // A negative value becomes a huge unsigned one, so the single comparison below rejects both
  // ends.
  const auto index = static_cast<std::size_t>(step);
  return index < kNames.size() ? kNames[index] : std::string_view{};
}

std::optional<TutorialStepType> TutorialStepFromName(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<TutorialStepType>(i);
  return std::nullopt;
}

}  // namespace game
