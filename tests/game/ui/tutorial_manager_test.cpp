/*
 * Checks the tutorial from two sides: the manager alone with counted step actions, and the real
 * menu with its finger, hint line and tab locks. The save holds the number of completed steps,
 * which is also the index of the step the player stands at, so tests pick a starting point by
 * writing that number before the managers are created. Completing a step raises the number and
 * saves it; a restart replays the finished steps to rebuild their effects. The menu tests then
 * follow the finger from wherever the player happens to be.
 */
#include "game/ui/tutorial_manager.h"

#include <string>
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
  // With n steps completed the current step is the one at index n, so one number serves for both:
  // 5 saved steps mean the tutorial waits at PointAtFoodUpgrade.
  return static_cast<int>(step);
}

// The tutorial manager alone with the save, its steps counting how often each action ran.
class TutorialManagerTest : public ::testing::Test {
 protected:
  // Starts from no application and freshly read preferences, so nothing from an earlier test in
  // the same process leaks in.
  void SetUp() override {
    Application::Shutdown();
    engine::Preferences::Reload();
    ASSERT_TRUE(LoadGameConfig(EPOCH_SOURCE_ASSETS).empty());
  }
  void TearDown() override {
    Application::Quit();
    Application::Shutdown();
  }

  // Parsing an empty object gives the values a file without any fields would load, and ToJson
  // writes them in the current format. Tests of older files skip this and pass their text to
  // LaunchFrom.
  void Launch(int stepsCompleted, bool completed = false) {
    SaveData save = SaveData::FromJson("{}").Value();
    save.tutorStepsCompleted = stepsCompleted;
    save.tutorCompleted = completed;
    LaunchFrom(save.ToJson());
  }
  void LaunchFrom(const std::string& saveText) {
    // The flag and the file must both be on disk before the SaveManager exists, because it is to
    // come up as for a returning player and load this save.
    engine::Preferences::SetInt(SaveManager::kFirstRunKey, 1);
    ASSERT_TRUE(engine::Preferences::Save().Ok());
    ASSERT_TRUE(engine::Storage::WriteAtomic("general.json", saveText).Ok());
    engine::Transform* managers = engine::GameObject::Create("Managers")->transform();
    // The save manager is created first, since the tutorial manager takes its progress from the
    // save.
    saves = engine::GameObject::Create("SaveManager", managers)->AddComponent<SaveManager>();
    tutorial =
        engine::GameObject::Create("TutorialManager", managers)->AddComponent<TutorialManager>();
    // The counters start again at zero on every launch, which lets the looping tests launch
    // several times with one fixture.
    runs.assign(kSteps, 0);
    Tutorial steps;
    // The steps are added in the order of the enum, so position i in the list is the step with
    // value i and is counted in runs[i].
    for (int i = 0; i < kSteps; ++i)
      steps.stepsAction.push_back({static_cast<Step>(i), [this, i] { ++runs[i]; }});
    tutorial->tutorials = {steps};
    // Init comes last: it runs actions at once, and the counting steps have to be in place by
    // then.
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
  // The whole vector is compared, so an action that ran by mistake in any other step fails the
  // test too.
  std::vector<int> expected(kSteps, 0);
  expected[0] = 1;
  EXPECT_EQ(runs, expected);
}

TEST_F(TutorialManagerTest, FiveSavedStepsReplayTheirActionsAndWaitAtTheSixth) {
  Launch(5);
  EXPECT_TRUE(tutorial->TutorialActive());
  EXPECT_EQ(tutorial->TutorialStepId(), Step::PointAtFoodUpgrade);
  // Replaying runs the actions of steps 1 to 5 twice and that of step 0 once; steps from 6 on stay
  // untouched. The step now waited at, index 5, is among those run twice, so a step's action has
  // to bear being repeated.
  std::vector<int> expected(kSteps, 0);
  expected[0] = 1;
  for (int step = 1; step <= 5; ++step) expected[step] = 2;
  EXPECT_EQ(runs, expected);
  // The replay must not count as new progress.
  EXPECT_EQ(Save().tutorStepsCompleted, 5);
}

TEST_F(TutorialManagerTest, StepsThatCannotWaitAcrossARestartAreFinishedAtOnce) {
  // Rows where both steps are equal can simply wait for the player again. The others stood in the
  // middle of something a restart ends, such as a battle or an explanation, and are completed
  // until a step is reached that the menu can ask for.
  const struct {
    Step saved;
    Step resumesAt;
  } cases[] = {{Step::PointAtFirstUnitCard, Step::PointAtFirstUnitCard},
               {Step::FinishFirstSpawn, Step::PointAtUpgradesTab},
               {Step::FinishFoodUpgrade, Step::PointAtEvolutionTab},
               {Step::ExplainEvolution, Step::FinishDailyQuest},
               {Step::FinishQuests, Step::PointAtCardsTab},
               {Step::PointAtEvolutionTab, Step::PointAtEvolutionTab}};
  for (const auto& c : cases) {
    SCOPED_TRACE(TutorialStepName(c.saved));
    Launch(IndexOf(c.saved));
    EXPECT_EQ(tutorial->TutorialStepId(), c.resumesAt);
    // The skipped steps are saved as done, so another restart does not pass through them again.
    EXPECT_EQ(Save().tutorStepsCompleted, IndexOf(c.resumesAt));
    // A step restored by the replay has run its action twice, as in the test above, while one
    // reached by completing the steps before it has run it once.
    EXPECT_EQ(runs[static_cast<size_t>(IndexOf(c.resumesAt))], c.resumesAt == c.saved ? 2 : 1);
    // The managers are taken down before the next row builds its own.
    Application::Quit();
    Application::Shutdown();
  }
}

TEST_F(TutorialManagerTest, ASaveFromTheFormerStepListResumesAtTheStepItStoodAt) {
  // Places in the list before the format had a version: 4 asked for any tab, 7 for the upgrades
  // tab after the food upgrade, 8 for the evolution sub-tab, 9 for the daily quest.
  const struct {
    int saved;
    Step resumesAt;
  } cases[] = {{4, Step::PointAtUpgradesTab},  {7, Step::PointAtEvolutionTab},
               {8, Step::PointAtEvolutionTab}, {9, Step::FinishDailyQuest},
               {10, Step::PointAtQuestReward}, {15, Step::PointAtDungeonsTab}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.saved);
    // The raw text carries no saveVersion, which is what marks it as the former format; a save
    // made with ToJson would not take this path.
    LaunchFrom(R"({"battleNumber": 3, "tutorStepsCompleted": )" + std::to_string(c.saved) + "}");
    EXPECT_EQ(tutorial->TutorialStepId(), c.resumesAt);
    // The number itself is translated, not just the step in memory. Old places 7 and 8 both become
    // the index of PointAtEvolutionTab, for example.
    EXPECT_EQ(Save().tutorStepsCompleted, IndexOf(c.resumesAt));
    EXPECT_EQ(Save().saveVersion, 1) << "written back in the current format";
    Application::Quit();
    Application::Shutdown();
  }
}

TEST_F(TutorialManagerTest, EveryCompletionIsSavedAndThePastTheLastStepEndsTheTutorialForGood) {
  // Two steps are left: the first completion moves to the last step, the second one ends the
  // tutorial.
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
  // The count stays at kSteps; a further increase would point past the end of the list.
  EXPECT_EQ(Save().tutorStepsCompleted, kSteps);
}

TEST_F(TutorialManagerTest, ACompletedTutorialRunsNoActionAndLeavesTheHooksInert) {
  // With 4 saved steps the count alone would ask for more tutorial, so this value shows that the
  // completed flag outranks it.
  for (int saved : {kSteps, 4}) {
    SCOPED_TRACE(saved);
    Launch(saved, true);
    EXPECT_FALSE(tutorial->TutorialActive());
    tutorial->StepComplete();
    EXPECT_FALSE(tutorial->TutorialActive());
    // No replay takes place either: a finished tutorial leaves every counter at zero.
    EXPECT_EQ(runs, std::vector<int>(kSteps, 0));
    Application::Quit();
    Application::Shutdown();
  }
}

// The real menu of a player who stopped at a step, with some coins.
class TutorialMenuTest : public game_test::MenuTest {
 protected:
  // The default of 1000 coins pays for the food upgrade at 150 but not for evolving, and several
  // tests rely on both.
  void LoadAtStep(Step step, int coins = 1000) {
    SaveData save = SaveData::FromJson("{}").Value();
    save.tutorStepsCompleted = IndexOf(step);
    save.coinsCount = coins;
    engine::Preferences::SetInt(SaveManager::kFirstRunKey, 1);
    // Everything is on disk before the menu loads, so the real managers restore the step in the
    // way they do for a player.
    ASSERT_TRUE(engine::Preferences::Save().Ok());
    ASSERT_TRUE(engine::Storage::WriteAtomic("general.json", save.ToJson()).Ok());
    LoadMenuAsSaved();
  }
  static TutorialManager& Tutorial() { return *TutorialManager::Instance(); }
  static std::string HintText() {
    return engine::GameObject::Find("TutorialHint")->GetComponent<engine::Text>()->text();
  }
  static std::string Pointing() {
    // No target comes back as a null pointer and is turned into an empty name, so tests can
    // compare "pointing at nothing" like any other case.
    const engine::RectTransform* at = Tutorial().Pointing();
    return at ? at->gameObject()->name() : "";
  }
};

TEST_F(TutorialMenuTest, ALockedTabTakesTheTapAndOnlyTheAskedForTabAdvances) {
  LoadAtStep(Step::PointAtUpgradesTab);
  ASSERT_EQ(Pointing(), "TabUpgrades");
  EXPECT_TRUE(Active("TabCardsLock"));
  EXPECT_FALSE(Active("TabUpgradesLock"));
  // A tap on a wrong tab must have no effect at all: the tab stays closed and the step stays where
  // it is.
  Tap("TabCards");
  EXPECT_EQ(MainBar().CurrentTabType(), TabType::MainBattle) << "the lock took the tap";
  EXPECT_EQ(Tutorial().TutorialStepId(), Step::PointAtUpgradesTab);
  Tap("TabUpgrades");
  EXPECT_EQ(MainBar().CurrentTabType(), TabType::MainUpgrades);
  EXPECT_EQ(Tutorial().TutorialStepId(), Step::PointAtFoodUpgrade);
  // Opening the tab completes the step, and the finger moves on to the next target without a
  // reload.
  EXPECT_EQ(Pointing(), "UpgradeFoodButton");
}

// Where the finger is while the step's target is out of view, for a player who taps only it.
struct WayCase {
  // Becomes the test's name, so it must be unique among the cases and made of letters and digits.
  const char* what;
  Step step;
  int coins;
  // Tapped in this order after loading, to bring the player to the place the case is about.
  std::vector<std::string> taps;
  std::string pointing;
  // Empty means the text is not compared; the hint must be visible all the same.
  std::string hint;
};

class TutorialWayTest : public TutorialMenuTest, public ::testing::WithParamInterface<WayCase> {};

TEST_P(TutorialWayTest, TheFingerLeadsToTheTargetFromWhereverThePlayerIs) {
  const WayCase& c = GetParam();
  LoadAtStep(c.step, c.coins);
  for (const std::string& tap : c.taps) Tap(tap);
  // Lets the finger and the hint follow the last tap before they are read.
  engine::Application::StepFrames(2);
  // Walking towards the target must not complete the step, and neither may the taps that led away
  // from it.
  EXPECT_EQ(Tutorial().TutorialStepId(), c.step);
  EXPECT_EQ(Pointing(), c.pointing);
  EXPECT_TRUE(Active("TutorialFinger"));
  EXPECT_TRUE(Active("TutorialHint"));
  if (!c.hint.empty()) {
    EXPECT_EQ(HintText(), c.hint);
  }
}

// The finger points at the next tap on the way, not at the final target. With 12 coins against a
// price of 150 the way leads to a battle first: BattleButton when the battle tab is open,
// TabBattle when the player stands on the upgrades tab. A step that belongs to a battle also leads
// to BattleButton after a restart.
INSTANTIATE_TEST_SUITE_P(
    Ways, TutorialWayTest,
    ::testing::Values(WayCase{"FoodUpgradeFromTheBattleTab",
                              Step::PointAtFoodUpgrade,
                              1000,
                              {},
                              "TabUpgrades",
                              "Buy a food upgrade: food grows faster in every battle"},
                      WayCase{"FoodUpgradeFromTheEvolutionSubTab",
                              Step::PointAtFoodUpgrade,
                              1000,
                              {"TabUpgrades", "TabSubEvolution"},
                              "TabSubUpgrades",
                              ""},
                      WayCase{"CoinsShortOfTheUpgradeLeadBackToBattle",
                              Step::PointAtFoodUpgrade,
                              12,
                              {},
                              "BattleButton",
                              "Win a battle for the 150 coins of the food upgrade"},
                      WayCase{"CoinsShortFromTheUpgradesTab",
                              Step::PointAtFoodUpgrade,
                              12,
                              {"TabUpgrades"},
                              "TabBattle",
                              ""},
                      WayCase{"ABattleStepAfterARestart",
                              Step::WaitForFirstFood,
                              0,
                              {},
                              "BattleButton",
                              "Tap BATTLE to start your first fight"},
                      WayCase{"TheEvolutionSubTabFromTheBattleTab",
                              Step::PointAtEvolutionTab,
                              0,
                              {},
                              "TabUpgrades",
                              ""},
                      WayCase{"TheDailyQuestFromTheUpgradesTab",
                              Step::FinishDailyQuest,
                              0,
                              {"TabUpgrades"},
                              "TabBattle",
                              ""}),
    [](const ::testing::TestParamInfo<WayCase>& info) { return std::string(info.param.what); });

TEST_F(TutorialMenuTest, TheFileThatHoldsTheQuestsCrystalsHoldsItsStepDone) {
  SaveData save = SaveData::FromJson("{}").Value();
  save.tutorStepsCompleted = IndexOf(Step::PointAtQuestReward);
  save.activeQuest = static_cast<int>(QuestType::SpawnAnyUnit);
  // Ten spawned units are the goal of this quest, so it can be collected as soon as the menu is
  // loaded.
  save.activeQuestProgress = 10;
  engine::Preferences::SetInt(SaveManager::kFirstRunKey, 1);
  ASSERT_TRUE(engine::Preferences::Save().Ok());
  ASSERT_TRUE(engine::Storage::WriteAtomic("general.json", save.ToJson()).Ok());
  LoadMenuAsSaved();
  ASSERT_TRUE(QuestsManager::Instance()->IsActiveQuestComplete());
  const int crystals = SaveManager::Instance()->GameData().crystalsCount;
  // Only the crystals' change writes the file here: what it holds is what a crash leaves.
  QuestsManager::Instance()->QuestCompleteReward();
  // Reads the file directly, with no save called in between, to see exactly what that one write
  // contained.
  const SaveData written =
      SaveData::FromJson(engine::Storage::Read("general.json").Value()).Value();
  EXPECT_GT(written.crystalsCount, crystals);
  // The step must be completed before the crystals are added, because adding them writes the file.
  // In the other order a crash here would leave the crystals paid while the tutorial still asked
  // for a reward that is already gone.
  EXPECT_EQ(written.tutorStepsCompleted, IndexOf(Step::FinishQuests));
}

TEST_F(TutorialMenuTest, TheDungeonsTabEndsTheLastTwoStepsAndUnlocksEveryTab) {
  LoadAtStep(Step::PointAtDungeonsTab);
  ASSERT_EQ(Tutorial().Target()->gameObject()->name(), "TabDungeons");
  EXPECT_TRUE(Active("TutorialFinger"));
  // One tap finishes both remaining steps: the tab opens, and the closing step needs nothing more
  // from the player.
  Tap("TabDungeons");
  EXPECT_FALSE(Tutorial().TutorialActive());
  EXPECT_TRUE(SaveManager::Instance()->GameData().tutorCompleted);
  // The locks must go at once, not at the next launch.
  for (const char* lock : {"TabUpgradesLock", "TabCardsLock", "TabShopLock", "TabDungeonsLock"})
    EXPECT_FALSE(Active(lock)) << lock;
  EXPECT_FALSE(Active("TutorialFinger"));
  EXPECT_FALSE(Active("TutorialHint"));
}

TEST_F(TutorialMenuTest, TheEvolutionSubTabExplainsEvolvingThenSwitchesTheQuestOn) {
  LoadAtStep(Step::PointAtEvolutionTab);
  // Before this part of the tutorial is done the quests are switched off altogether.
  EXPECT_FALSE(QuestsManager::Instance()->IsAnyQuestActive());
  Tap("TabUpgrades");
  ASSERT_EQ(Pointing(), "TabSubEvolution");
  Tap("TabSubEvolution");
  ASSERT_EQ(Tutorial().TutorialStepId(), Step::ExplainEvolution);
  EXPECT_EQ(Pointing(), "") << "the evolve button cannot be paid yet";
  EXPECT_TRUE(Active("TutorialHint"));
  // Nothing is left to tap in this step, so it completes itself after a delay; the extra 0.1 s
  // steps safely past that moment.
  engine::Application::StepSeconds(TutorialManager::kSelfCompleteDelay + 0.1f);
  ASSERT_EQ(Tutorial().TutorialStepId(), Step::FinishDailyQuest);
  // The evolution sub-tab is still open, so the finger first leads back to the battle tab.
  EXPECT_EQ(Pointing(), "TabBattle");
  // The battle the step asks for counts towards the quest: it is there before any reload.
  EXPECT_TRUE(QuestsManager::Instance()->IsAnyQuestActive());
  EXPECT_EQ(QuestsManager::Instance()->activeQuestType(), QuestType::SpawnAnyUnit);
}

TEST_F(TutorialMenuTest, AWindowOnTopTakesTheFingerToTheButtonThatClosesIt) {
  LoadAtStep(Step::PointAtCardsTab);
  ASSERT_EQ(Pointing(), "TabCards");
  ASSERT_TRUE(Active("TutorialHint"));
  Tap("SettingsButton");
  // Gives the window time to open and the finger time to move before either is checked.
  engine::Application::StepFrames(30);
  EXPECT_EQ(Pointing(), "SettingsClose");
  EXPECT_TRUE(Active("TutorialFinger"));
  EXPECT_FALSE(Active("TutorialHint")) << "the line would cover the window's title";
  Tap("SettingsClose");
  engine::Application::StepFrames(30);
  EXPECT_EQ(Pointing(), "TabCards");
  EXPECT_TRUE(Active("TutorialHint"));
  // The detour through the window changes where the finger points, not the tutorial's progress.
  EXPECT_EQ(Tutorial().TutorialStepId(), Step::PointAtCardsTab);
}

TEST_F(TutorialMenuTest, ABattleLeadsAMenuStepToTheUnitCardsWithItsOwnLine) {
  LoadAtStep(Step::PointAtUpgradesTab);
  Tap("BattleButton");
  engine::Application::StepSeconds(1);
  // The menu's tabs are gone during a battle, so the step's real target cannot be pointed at.
  ASSERT_FALSE(Active("TabUpgrades"));
  EXPECT_TRUE(Active("TutorialHint"));
  EXPECT_EQ(HintText(), "Send units down the lanes and destroy the enemy base");
  // The finger waits for the food to grow to the card's price, since a card that cannot be paid
  // for would ignore the tap.
  engine::Application::StepSeconds(6);
  EXPECT_EQ(Pointing(), "UnitCard0") << "the food pays for the first card by now";
  // Playing a battle does not complete the menu step; it is still waiting when the player returns.
  EXPECT_EQ(Tutorial().TutorialStepId(), Step::PointAtUpgradesTab);
}

engine::Rect WorldRectOf(const std::string& name) {
  return static_cast<const engine::RectTransform*>(engine::GameObject::Find(name)->transform())
      ->worldRect();
}

// Every other visible label the hint's line runs into, by name.
std::vector<std::string> LabelsUnderTheHint() {
  const engine::Rect hint = WorldRectOf("TutorialHint");
  std::vector<engine::Text*> labels;
  // One vector is passed for all roots, so the search has to add to what it already holds. Going
  // through every root covers labels outside the hint's own canvas as well.
  for (const auto& root : engine::SceneManager::GetActiveScene()->rootObjects())
    root->GetComponentsInChildren(labels);
  std::vector<std::string> under;
  for (const engine::Text* label : labels) {
    const engine::GameObject* object = label->gameObject();
    // Leaves out the hint itself, which would overlap its own rectangle, and labels with nothing
    // to see.
    if (object->name() == "TutorialHint" || label->text().empty() || !engine::IsVisible(object))
      continue;
    // Compares the labels' layout boxes, not the drawn letters, so a wide box with a short text
    // can count as touched.
    if (static_cast<const engine::RectTransform*>(object->transform())->worldRect().Overlaps(hint))
      under.push_back(object->name());
  }
  return under;
}

TEST_F(TutorialMenuTest, TheHintRunsIntoNoLabelAndTheHandLeavesItsWordsInSight) {
  LoadAtStep(Step::PointAtUpgradesTab);
  ASSERT_TRUE(Active("TutorialHint"));
  // Comparing with an empty list instead of asking empty() makes a failure print the names of the
  // labels in the way.
  EXPECT_EQ(LabelsUnderTheHint(), std::vector<std::string>()) << "the battle tab";
  Tap("TabUpgrades");
  ASSERT_EQ(Tutorial().Target()->gameObject()->name(), "UpgradeFoodButton");
  // The hint and the finger move after the tab has changed, so they are measured two frames later.
  engine::Application::StepFrames(2);
  EXPECT_EQ(LabelsUnderTheHint(), std::vector<std::string>()) << "the upgrades tab";
  ASSERT_TRUE(Active("TutorialFinger"));
  // The finger's picture is drawn near its target and may not cover the line that explains the
  // step.
  EXPECT_FALSE(WorldRectOf("TutorialFinger").Overlaps(WorldRectOf("TutorialHint")));
}

}  // namespace
}  // namespace game
