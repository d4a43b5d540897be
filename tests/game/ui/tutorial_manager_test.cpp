#include "game/ui/tutorial_manager.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/platform/preferences.h"
#include "engine/platform/storage.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_queries.h"
#include "game/core/save_data.h"
#include "game/core/save_manager.h"
#include "game/progression/quests_manager.h"
#include "game/scene/game_data_and_scenes.h"
#include "game/temp_data_folder.h"
#include "game/ui/menu_fixture.h"

namespace game {
namespace {

using engine::Application;

using Step = TutorialStepType;
constexpr int kSteps = kTutorialStepTypeCount;

// Where a step stands in the full list, which is what the save counts.
int IndexOf(Step step) {
  return static_cast<int>(step);
}

// The tutorial manager alone with the save, its steps counting how often each action ran.
class TutorialManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Application::Shutdown();
    engine::Preferences::Reload();
    ASSERT_TRUE(LoadGameConfig(EPOCH_SOURCE_ASSETS).empty());
  }
  void TearDown() override {
    Application::Quit();
    Application::Shutdown();
  }

  void Launch(int stepsCompleted, bool completed = false) {
    SaveData save = SaveData::FromJson("{}").Value();
    save.tutorStepsCompleted = stepsCompleted;
    save.tutorCompleted = completed;
    engine::Preferences::SetInt(SaveManager::kFirstRunKey, 1);
    ASSERT_TRUE(engine::Preferences::Save().Ok());
    ASSERT_TRUE(engine::Storage::WriteAtomic("general.json", save.ToJson()).Ok());
    engine::Transform* managers = engine::GameObject::Create("Managers")->transform();
    saves = engine::GameObject::Create("SaveManager", managers)->AddComponent<SaveManager>();
    tutorial =
        engine::GameObject::Create("TutorialManager", managers)->AddComponent<TutorialManager>();
    runs.assign(kSteps, 0);
    Tutorial steps;
    for (int i = 0; i < kSteps; ++i)
      steps.stepsAction.push_back({static_cast<Step>(i), [this, i] { ++runs[i]; }});
    tutorial->tutorials = {steps};
    tutorial->Init();
  }
  const SaveData& Save() const { return saves->GameData(); }

  game_test::TempDataFolder folder;
  SaveManager* saves = nullptr;
  TutorialManager* tutorial = nullptr;
  std::vector<int> runs;
};

TEST_F(TutorialManagerTest, AFreshSaveRunsStepZerosActionOnceAndNothingElse) {
  Launch(0);
  EXPECT_TRUE(tutorial->TutorialActive());
  EXPECT_EQ(tutorial->TutorialStepId(), Step::PointAtBattleButton);
  std::vector<int> expected(kSteps, 0);
  expected[0] = 1;
  EXPECT_EQ(runs, expected);
}

TEST_F(TutorialManagerTest, FiveSavedStepsReplayTheirActionsAndWaitAtTheSixth) {
  Launch(5);
  EXPECT_TRUE(tutorial->TutorialActive());
  EXPECT_EQ(tutorial->TutorialStepId(), Step::PointAtFoodUpgrade);
  std::vector<int> expected(kSteps, 0);
  expected[0] = 1;
  for (int step = 1; step <= 5; ++step) expected[step] = 2;
  EXPECT_EQ(runs, expected);
  EXPECT_EQ(Save().tutorStepsCompleted, 5);
}

TEST_F(TutorialManagerTest, StepsThatCannotWaitAcrossARestartAreFinishedAtOnce) {
  const struct {
    Step saved;
    Step resumesAt;
  } cases[] = {{Step::PointAtFirstUnitCard, Step::PointAtFirstUnitCard},
               {Step::FinishFirstSpawn, Step::UnlockTabs},
               {Step::FinishFoodUpgrade, Step::PointAtUpgradesTab},
               {Step::FinishQuests, Step::PointAtCardsTab},
               {Step::PointAtUpgradesTab, Step::PointAtUpgradesTab}};
  for (const auto& c : cases) {
    SCOPED_TRACE(TutorialStepName(c.saved));
    Launch(IndexOf(c.saved));
    EXPECT_EQ(tutorial->TutorialStepId(), c.resumesAt);
    EXPECT_EQ(Save().tutorStepsCompleted, IndexOf(c.resumesAt));
    EXPECT_EQ(runs[static_cast<size_t>(IndexOf(c.resumesAt))], c.resumesAt == c.saved ? 2 : 1);
    Application::Quit();
    Application::Shutdown();
  }
}

TEST_F(TutorialManagerTest, EveryCompletionIsSavedAndThePastTheLastStepEndsTheTutorialForGood) {
  Launch(kSteps - 2);
  tutorial->StepComplete();
  EXPECT_EQ(Save().tutorStepsCompleted, kSteps - 1);
  EXPECT_FALSE(Save().tutorCompleted);
  tutorial->StepComplete();
  EXPECT_FALSE(tutorial->TutorialActive());
  EXPECT_TRUE(Save().tutorCompleted);
  EXPECT_EQ(Save().tutorStepsCompleted, kSteps);
  // A late hook changes nothing.
  tutorial->StepComplete();
  EXPECT_EQ(Save().tutorStepsCompleted, kSteps);
}

TEST_F(TutorialManagerTest, ACompletedTutorialRunsNoActionAndLeavesTheHooksInert) {
  for (int saved : {kSteps, 4}) {
    SCOPED_TRACE(saved);
    Launch(saved, true);
    EXPECT_FALSE(tutorial->TutorialActive());
    tutorial->StepComplete();
    EXPECT_FALSE(tutorial->TutorialActive());
    EXPECT_EQ(runs, std::vector<int>(kSteps, 0));
    Application::Quit();
    Application::Shutdown();
  }
}

// The real menu of a player who stopped at the upgrades-tab step.
class TutorialMenuTest : public game_test::MenuTest {
 protected:
  void LoadAtStep(Step step) {
    SaveData save = SaveData::FromJson("{}").Value();
    save.tutorStepsCompleted = IndexOf(step);
    save.coinsCount = 1000;
    engine::Preferences::SetInt(SaveManager::kFirstRunKey, 1);
    ASSERT_TRUE(engine::Preferences::Save().Ok());
    ASSERT_TRUE(engine::Storage::WriteAtomic("general.json", save.ToJson()).Ok());
    LoadMenuAsSaved();
  }
  static TutorialManager& Tutorial() { return *TutorialManager::Instance(); }
};

TEST_F(TutorialMenuTest, ALockedTabTakesTheTapAndOnlyTheAskedForTabAdvances) {
  LoadAtStep(Step::PointAtUpgradesTab);
  ASSERT_EQ(Tutorial().TutorialStepId(), Step::PointAtUpgradesTab);
  EXPECT_TRUE(Active("TabCardsLock"));
  EXPECT_FALSE(Active("TabUpgradesLock"));
  Tap("TabCards");
  EXPECT_EQ(MainBar().CurrentTabType(), TabType::MainBattle) << "the lock took the tap";
  EXPECT_EQ(Tutorial().TutorialStepId(), Step::PointAtUpgradesTab);
  Tap("TabUpgrades");
  EXPECT_EQ(MainBar().CurrentTabType(), TabType::MainUpgrades);
  EXPECT_EQ(Tutorial().TutorialStepId(), Step::PointAtEvolutionTab);
  EXPECT_EQ(Tutorial().Target()->gameObject()->name(), "TabSubEvolution");
}

TEST_F(TutorialMenuTest, TheDungeonsTabEndsTheLastTwoStepsAndUnlocksEveryTab) {
  LoadAtStep(Step::PointAtDungeonsTab);
  ASSERT_EQ(Tutorial().Target()->gameObject()->name(), "TabDungeons");
  EXPECT_TRUE(Active("TutorialFinger"));
  Tap("TabDungeons");
  EXPECT_FALSE(Tutorial().TutorialActive());
  EXPECT_TRUE(SaveManager::Instance()->GameData().tutorCompleted);
  for (const char* lock : {"TabUpgradesLock", "TabCardsLock", "TabShopLock", "TabDungeonsLock"})
    EXPECT_FALSE(Active(lock)) << lock;
  EXPECT_FALSE(Active("TutorialFinger"));
  EXPECT_FALSE(Active("TutorialHint"));
}

TEST_F(TutorialMenuTest, TheEvolutionSubTabHandsTheFingerToTheEvolveButtonWithTheQuestIn) {
  LoadAtStep(Step::PointAtEvolutionTab);
  EXPECT_FALSE(QuestsManager::Instance()->IsAnyQuestActive());
  Tap("TabUpgrades");
  Tap("TabSubEvolution");
  ASSERT_EQ(Tutorial().TutorialStepId(), Step::EnableQuests);
  EXPECT_EQ(Tutorial().Target()->gameObject()->name(), "EvolveButton");
  EXPECT_TRUE(Active("TutorialFinger"));
  // The battle the step asks for counts towards the quest: it is there before any reload.
  EXPECT_TRUE(QuestsManager::Instance()->IsAnyQuestActive());
  EXPECT_EQ(QuestsManager::Instance()->activeQuestType(), QuestType::SpawnAnyUnit);
}

TEST_F(TutorialMenuTest, AnOpenWindowPutsTheFingerAndTheHintAsideUntilItCloses) {
  LoadAtStep(Step::PointAtCardsTab);
  ASSERT_TRUE(Active("TutorialFinger"));
  ASSERT_TRUE(Active("TutorialHint"));
  Tap("SettingsButton");
  EXPECT_FALSE(Active("TutorialFinger"));
  EXPECT_FALSE(Active("TutorialHint"));
  engine::Application::StepFrames(30);
  EXPECT_FALSE(Active("TutorialHint"));
  Tap("SettingsClose");
  engine::Application::StepFrames(30);
  EXPECT_TRUE(Active("TutorialFinger"));
  EXPECT_TRUE(Active("TutorialHint"));
  EXPECT_EQ(Tutorial().TutorialStepId(), Step::PointAtCardsTab);
}

TEST_F(TutorialMenuTest, AGuideToAMenuTabWaitsWithItsLineWhileABattleHidesTheTabs) {
  LoadAtStep(Step::UnlockTabs);
  ASSERT_EQ(Tutorial().Target()->gameObject()->name(), "TabUpgrades");
  EXPECT_TRUE(Active("TutorialHint"));
  Tap("BattleButton");
  engine::Application::StepSeconds(1);
  ASSERT_FALSE(Active("TabUpgrades"));
  EXPECT_FALSE(Active("TutorialFinger"));
  EXPECT_FALSE(Active("TutorialHint"));
  EXPECT_EQ(Tutorial().TutorialStepId(), Step::UnlockTabs);
}

engine::Rect WorldRectOf(const std::string& name) {
  return static_cast<const engine::RectTransform*>(engine::GameObject::Find(name)->transform())
      ->worldRect();
}

// Every other visible label the hint's line runs into, by name.
std::vector<std::string> LabelsUnderTheHint() {
  const engine::Rect hint = WorldRectOf("TutorialHint");
  std::vector<engine::Text*> labels;
  for (const auto& root : engine::SceneManager::GetActiveScene()->rootObjects())
    root->GetComponentsInChildren(labels);
  std::vector<std::string> under;
  for (const engine::Text* label : labels) {
    const engine::GameObject* object = label->gameObject();
    if (object->name() == "TutorialHint" || label->text().empty() || !engine::IsVisible(object))
      continue;
    if (static_cast<const engine::RectTransform*>(object->transform())->worldRect().Overlaps(hint))
      under.push_back(object->name());
  }
  return under;
}

TEST_F(TutorialMenuTest, TheHintRunsIntoNoLabelAndTheHandLeavesItsWordsInSight) {
  LoadAtStep(Step::UnlockTabs);
  ASSERT_TRUE(Active("TutorialHint"));
  EXPECT_EQ(LabelsUnderTheHint(), std::vector<std::string>()) << "the battle tab";
  Tap("TabUpgrades");
  ASSERT_EQ(Tutorial().Target()->gameObject()->name(), "UpgradeFoodButton");
  engine::Application::StepFrames(2);
  EXPECT_EQ(LabelsUnderTheHint(), std::vector<std::string>()) << "the upgrades tab";
  ASSERT_TRUE(Active("TutorialFinger"));
  EXPECT_FALSE(WorldRectOf("TutorialFinger").Overlaps(WorldRectOf("TutorialHint")));
}

}  // namespace
}  // namespace game
