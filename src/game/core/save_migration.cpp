#include "game/core/save_migration.h"

#include <array>

#include "game/core/tutorial_step_type.h"

namespace game {

namespace {

using Step = TutorialStepType;

// Where each step of version 0's tutorial resumes in today's list, by its place in the old one:
// the old "any tab" step is today's upgrades tab step, the old step that asked for the upgrades
// tab again and the old evolution sub-tab step both lead to the evolution sub-tab, and the old
// quest step is today's (it explained evolution in passing, which now has its own step).
constexpr std::array<Step, kTutorialStepTypeCount> kStepsOfVersion0{
    Step::PointAtBattleButton, Step::WaitForFirstFood,    Step::PointAtFirstUnitCard,
    Step::FinishFirstSpawn,    Step::PointAtUpgradesTab,  Step::PointAtFoodUpgrade,
    Step::FinishFoodUpgrade,   Step::PointAtEvolutionTab, Step::PointAtEvolutionTab,
    Step::FinishDailyQuest,    Step::PointAtQuestReward,  Step::FinishQuests,
    Step::PointAtCardsTab,     Step::PointAtBuyCard,      Step::PointAtNextLocation,
    Step::PointAtDungeonsTab,  Step::FinishTutorial};

void MigrateTutorialStepsFromVersion0(SaveData& data) {
  const int old = data.tutorStepsCompleted;
  // Past the last step (a finished tutorial) there is nothing to move.
  if (old < 0 || old >= static_cast<int>(kStepsOfVersion0.size())) return;
  data.tutorStepsCompleted = static_cast<int>(kStepsOfVersion0[static_cast<size_t>(old)]);
}

}  // namespace

void MigrateSave(SaveData& data, int from) {
  if (from < 1) MigrateTutorialStepsFromVersion0(data);
  data.saveVersion = kSaveVersion;
}

}  // namespace game
