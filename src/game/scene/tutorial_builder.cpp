#include "game/scene/tutorial_builder.h"

#include <functional>
#include <map>
#include <string>

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/battle/battle_field.h"
#include "game/battle/game_modes_manager.h"
#include "game/battle/unit_button.h"
#include "game/core/game_config.h"
#include "game/progression/quest_view.h"
#include "game/progression/quests_manager.h"
#include "game/scene/widget_factory.h"
#include "game/ui/tab_type.h"
#include "game/ui/tabs_window.h"
#include "game/ui/tutorial_manager.h"
#include "game/ui/ui_tab_button.h"

namespace game {

namespace {

using namespace widgets;

// Above the menu, the battle and the end window, below the pop-up windows.
constexpr int kTutorialOrder = 470;
const glm::vec2 kFingerSize{128, 128};
const glm::vec4 kHintColor{1.0f, 0.97f, 0.86f, 1.0f};
// The hint's top edge: under the header, or low, just above the tab bar.
constexpr glm::vec2 kHintHigh{0, -228};
constexpr glm::vec2 kHintLow{0, -842};

engine::RectTransform* RectOf(engine::Button* button) {
  return button ? static_cast<engine::RectTransform*>(button->transform()) : nullptr;
}

UITabButton* FindTab(TabsWindow* bar, TabType type) {
  if (!bar) return nullptr;
  for (const auto& tab : bar->ActiveTabs())
    if (tab && tab->TabData().tabType == type) return tab.Get();
  return nullptr;
}

engine::RectTransform* TabRect(TabsWindow* bar, TabType type) {
  UITabButton* tab = FindTab(bar, type);
  return tab ? RectOf(tab->selectBtn.Get()) : nullptr;
}

// A step that waits for a tab to be selected cannot end while that tab is already open.
void LeaveTab(TabsWindow* bar, TabType type, TabType instead) {
  if (!bar || bar->CurrentTabType() != type) return;
  if (UITabButton* other = FindTab(bar, instead)) other->Select();
}

engine::RectTransform* FirstUnitCard() {
  GameModesManager* modes = GameModesManager::Instance();
  GameModeMainData* mode = modes ? modes->CurrentGameMode() : nullptr;
  BattleField* field = mode ? mode->LevelData.BattleField.Get() : nullptr;
  if (!field || field->unitCards().empty()) return nullptr;
  UnitButton* card = field->unitCards().front().first.Get();
  return card ? RectOf(card->selectBtn.Get()) : nullptr;
}

void SwitchQuestsOff() {
  if (QuestsManager* quests = QuestsManager::Instance()) quests->DisableQuests();
}

// The quest comes in at once rather than at the next load, so the battle the step sends the
// player to already counts towards it.
void SwitchQuestsOn() {
  QuestsManager* quests = QuestsManager::Instance();
  if (!quests) return;
  quests->EnableQuests();
  quests->Init();
}

// What the actions hold on to across frames: handles that read as absent once the object goes.
struct StepTargets {
  engine::Ref<TutorialManager> tutorial;
  engine::Ref<TabsWindow> mainTabs;
  engine::Ref<TabsWindow> upgradeTabs;
  engine::Ref<engine::Button> buyCardButton;
  engine::Ref<engine::Button> questButton;
};

using Step = TutorialStepType;
using Actions = std::map<Step, std::function<void()>>;

// Each action sets the whole guide (finger, hint, locks) for its step, so running it twice,
// as a replay does, leaves the same state.
Actions StepActions(const StepTargets& s) {
  auto point = [s](engine::RectTransform* target, const char* text) {
    if (s.tutorial) s.tutorial->PointAt(target, text);
  };
  auto tab = [s](TabType type) { return TabRect(s.mainTabs.Get(), type); };
  auto soon = [s](Step step) {
    if (s.tutorial) s.tutorial->CompleteStepSoon(step);
  };
  return {
      {Step::PointAtBattleButton,
       [s] {
         if (s.mainTabs) s.mainTabs->LockAllCards();
         SwitchQuestsOff();
         if (s.tutorial) s.tutorial->ShowBattleBtnFinger();
       }},
      {Step::WaitForFirstFood,
       [point] { point(nullptr, "Food grows by itself: wait until the unit card lights up"); }},
      {Step::PointAtFirstUnitCard,
       [point] { point(FirstUnitCard(), "Tap the unit card to send a warrior down a lane"); }},
      {Step::FinishFirstSpawn,
       [point, soon] {
         point(nullptr, "Well done! Keep sending units and destroy the enemy base");
         soon(Step::FinishFirstSpawn);
       }},
      {Step::UnlockTabs,
       [s, point, tab] {
         if (s.mainTabs) s.mainTabs->UnlockUpgrades();
         point(tab(TabType::MainUpgrades), "The Upgrades tab is open now: tap it");
       }},
      {Step::PointAtFoodUpgrade,
       [s] {
         if (s.tutorial) s.tutorial->ShowUpgradeFoodFinger();
       }},
      {Step::FinishFoodUpgrade,
       [point, soon] {
         point(nullptr, "Great! Your food now grows faster in every battle");
         soon(Step::FinishFoodUpgrade);
       }},
      {Step::PointAtUpgradesTab,
       [s, point, tab] {
         LeaveTab(s.mainTabs.Get(), TabType::MainUpgrades, TabType::MainBattle);
         point(tab(TabType::MainUpgrades), "Open the Upgrades tab to see evolution");
       }},
      {Step::PointAtEvolutionTab,
       [s, point] {
         LeaveTab(s.upgradeTabs.Get(), TabType::SubEvolution, TabType::SubUpgrades);
         point(TabRect(s.upgradeTabs.Get(), TabType::SubEvolution),
               "Tap Evolution: evolving brings the next age and its units");
       }},
      {Step::EnableQuests,
       [s] {
         SwitchQuestsOn();
         if (s.tutorial) s.tutorial->ShowEvolveFinger();
       }},
      {Step::PointAtQuestReward,
       [s, point] {
         point(RectOf(s.questButton.Get()),
               "Quest done! Tap it on the Battle tab to collect your crystals");
       }},
      {Step::FinishQuests,
       [point, soon] {
         point(nullptr, "A new quest follows every reward");
         soon(Step::FinishQuests);
       }},
      {Step::PointAtCardsTab,
       [s, point, tab] {
         if (s.mainTabs) s.mainTabs->UnlockCards();
         LeaveTab(s.mainTabs.Get(), TabType::MainCards, TabType::MainBattle);
         point(tab(TabType::MainCards), "Crystals buy bonus cards: open the Cards tab");
       }},
      {Step::PointAtBuyCard,
       [s, point] {
         point(RectOf(s.buyCardButton.Get()), "Buy a card: cards make all your units stronger");
       }},
      {Step::PointAtNextLocation,
       [s, point] {
         point(s.tutorial ? s.tutorial->battleBtnFinger.Get() : nullptr,
               "Win a battle at your newest location to open the next one");
       }},
      {Step::PointAtDungeonsTab,
       [s, point, tab] {
         if (s.mainTabs) s.mainTabs->UnlockAllCards();
         LeaveTab(s.mainTabs.Get(), TabType::MainDungeons, TabType::MainBattle);
         point(tab(TabType::MainDungeons), "Dungeons are open: zombie battles pay crystals");
       }},
      {Step::FinishTutorial,
       [s, point] {
         if (s.mainTabs) s.mainTabs->UnlockAllCards();
         point(nullptr, "");
       }},
  };
}

void BuildGuide(TutorialManager& tutorial) {
  engine::Transform* canvas = MakeCanvas("TutorialCanvas", kTutorialOrder)->transform();
  engine::Text* hint =
      MakeText("TutorialHint", canvas, "", 42, kTop, kHintHigh, {1500, 90}, kHintColor);
  hint->SetOutline({0.1f, 0.06f, 0.02f, 1}, 4);
  hint->SetWrap(true);
  hint->gameObject()->SetActive(false);
  tutorial.hint = hint;
  tutorial.hintHighPosition = kHintHigh;
  tutorial.hintLowPosition = kHintLow;
  // After the hint, so the hand is drawn over the line where they meet.
  engine::Image* finger =
      MakeImage("TutorialFinger", canvas, "art/ui/finger.svg", kCentre, {0, 0}, kFingerSize);
  finger->gameObject()->SetActive(false);
  tutorial.finger = static_cast<engine::RectTransform*>(finger->transform());
}

}  // namespace

void BuildTutorial(TutorialManager& tutorial, const TutorialTargets& targets) {
  BuildGuide(tutorial);
  tutorial.menuTabs = targets.mainTabs;
  tutorial.battleBtnFinger = RectOf(targets.battleButton);
  tutorial.upgradeBtnFinger = RectOf(targets.foodUpgradeButton);
  tutorial.evolveBtnFinger = RectOf(targets.evolveButton);
  const Actions actions = StepActions(
      {.tutorial = &tutorial,
       .mainTabs = targets.mainTabs,
       .upgradeTabs = targets.upgradeTabs,
       .buyCardButton = targets.buyCardButton,
       .questButton = targets.questView ? targets.questView->actionBtn.Get() : nullptr});
  Tutorial steps;
  for (const TutorialStepType step : CurrentConfig().scene.tutorialStepsAction)
    steps.stepsAction.push_back({step, actions.at(step)});
  tutorial.tutorials = {std::move(steps)};
  tutorial.tutorId = 0;
}

}  // namespace game
