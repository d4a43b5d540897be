/*
 * Builds the tutorial's hint line and pointing hand, then gives the tutorial manager its list of
 * step actions. StepActions maps action names to functions, and BuildTutorial picks from that map
 * in the order the config lists the names. The actions run later, one step at a time, and find
 * their tabs and unit cards at that moment, because these may not exist or may differ while the
 * scene is being built.
 */
#include "game/scene/tutorial_builder.h"

#include <functional>
#include <map>
#include <string>

#include "engine/platform/log.h"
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
// Both positions are measured down from the canvas top, so the low one is 614 units beneath the
// high one.
constexpr glm::vec2 kHintLow{0, -842};

// A missing button gives null, which PointAt also receives from the steps that have nothing to
// point at.
engine::RectTransform* RectOf(engine::Button* button) {
  return button ? static_cast<engine::RectTransform*>(button->transform()) : nullptr;
}

// Searches only the bar's active tabs, so the result can change as the tutorial goes on; look it
// up again for each step instead of keeping it.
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
  // Nothing happens if a different tab is open already, or if the replacement is not among the
  // active tabs.
  if (!bar || bar->CurrentTabType() != type) return;
  if (UITabButton* other = FindTab(bar, instead)) other->Select();
}

// Follows the current mode to its battlefield and takes the first card there. Any missing link on
// the way, or an empty card list, gives null.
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
  // Enabling comes first, so that Init already sees the quests switched on.
  quests->EnableQuests();
  quests->Init();
}

using Actions = std::map<std::string, std::function<void()>>;

// Each action sets the whole guide (finger, hint, locks) for its step, so running it twice,
// as a replay does, leaves the same state.
Actions StepActions(TutorialManager& t, const TutorialTargets& s) {
  // The actions are kept in the tutorial manager after this function returns. They therefore hold
  // copies of the bar pointer and of the targets, since a reference to the argument would dangle.
  // The manager itself is captured by reference, which works because it owns the stored actions.
  TabsWindow* bar = s.mainTabs;
  auto tab = [bar](TabType type) { return TabRect(bar, type); };
  return {
      {"PointAtBattleButton",
       [&t, bar] {
         if (bar) bar->LockAllCards();
         SwitchQuestsOff();
         t.ShowBattleBtnFinger();
       }},
      {"WaitForFirstFood",
       [&t] { t.PointAt(nullptr, "Food grows by itself: wait until the unit card lights up"); }},
      {"PointAtFirstUnitCard",
       [&t] { t.PointAt(FirstUnitCard(), "Tap the unit card to send a warrior down a lane"); }},
      {"FinishFirstSpawn",
       [&t] {
         t.PointAt(nullptr, "Well done! Keep sending units and destroy the enemy base");
         // The argument equals this action's zero-based place in this list: 3 here, 6 in
         // FinishFoodUpgrade and 11 in FinishQuests. The order actually played comes from the
         // config, so check these numbers when steps are added or moved.
         t.CompleteStepSoon(3);
       }},
      {"UnlockTabs",
       [&t, bar, tab] {
         if (bar) bar->UnlockUpgrades();
         t.PointAt(tab(TabType::MainUpgrades), "The Upgrades tab is open now: tap it");
       }},
      {"PointAtFoodUpgrade", [&t] { t.ShowUpgradeFoodFinger(); }},
      {"FinishFoodUpgrade",
       [&t] {
         t.PointAt(nullptr, "Great! Your food now grows faster in every battle");
         t.CompleteStepSoon(6);
       }},
      {"PointAtUpgradesTab",
       [&t, bar, tab] {
         // Leaves the tab before pointing at it: with Upgrades still open, the player could not
         // select it afresh and the step would hang.
         LeaveTab(bar, TabType::MainUpgrades, TabType::MainBattle);
         t.PointAt(tab(TabType::MainUpgrades), "Open the Upgrades tab to see evolution");
       }},
      {"PointAtEvolutionTab",
       [&t, s] {
         // Evolution is a tab of the inner upgrades bar, so this step works on upgradeTabs and not
         // on the main bar.
         LeaveTab(s.upgradeTabs, TabType::SubEvolution, TabType::SubUpgrades);
         t.PointAt(TabRect(s.upgradeTabs, TabType::SubEvolution),
                   "Tap Evolution: evolving brings the next age and its units");
       }},
      {"EnableQuests",
       [&t] {
         // Quests are switched on before the hand moves to the evolve button, so they are running
         // by the time the player acts.
         SwitchQuestsOn();
         t.ShowEvolveFinger();
       }},
      {"PointAtQuestReward",
       [&t, s] {
         engine::RectTransform* panel =
             s.questView ? RectOf(s.questView->actionBtn.Get()) : nullptr;
         t.PointAt(panel, "Quest done! Tap it on the Battle tab to collect your crystals");
       }},
      {"FinishQuests",
       [&t] {
         t.PointAt(nullptr, "A new quest follows every reward");
         t.CompleteStepSoon(11);
       }},
      {"PointAtCardsTab",
       [&t, bar, tab] {
         // Unlocking comes first, so the player can open the tab the hand is about to show.
         if (bar) bar->UnlockCards();
         LeaveTab(bar, TabType::MainCards, TabType::MainBattle);
         t.PointAt(tab(TabType::MainCards), "Crystals buy bonus cards: open the Cards tab");
       }},
      {"PointAtBuyCard",
       [&t, s] {
         t.PointAt(RectOf(s.buyCardButton), "Buy a card: cards make all your units stronger");
       }},
      {"PointAtNextLocation",
       [&t] {
         // Read when the step runs; BuildTutorial has set it by then.
         t.PointAt(t.battleBtnFinger.Get(),
                   "Win a battle at your newest location to open the next one");
       }},
      {"PointAtDungeonsTab",
       [&t, bar, tab] {
         if (bar) bar->UnlockAllCards();
         LeaveTab(bar, TabType::MainDungeons, TabType::MainBattle);
         t.PointAt(tab(TabType::MainDungeons), "Dungeons are open: zombie battles pay crystals");
       }},
      {"FinishTutorial",
       [&t, bar] {
         // Repeats the unlocking, so this step leaves the bar open even when it runs on its own.
         // The null target and empty text clear the guide.
         if (bar) bar->UnlockAllCards();
         t.PointAt(nullptr, "");
       }},
  };
}

void BuildGuide(TutorialManager& tutorial) {
  engine::Transform* canvas = MakeCanvas("TutorialCanvas", kTutorialOrder)->transform();
  engine::Text* hint =
      MakeText("TutorialHint", canvas, "", 42, kTop, kHintHigh, {1500, 90}, kHintColor);
  hint->SetOutline({0.1f, 0.06f, 0.02f, 1}, 4);
  hint->SetWrap(true);
  // The hint and the hand both start hidden, so nothing shows until a step asks for it.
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

// The guide and the button targets are set up before the steps are stored, since the actions use
// them through the manager.
void BuildTutorial(TutorialManager& tutorial, const TutorialTargets& targets) {
  BuildGuide(tutorial);
  tutorial.menuTabs = targets.mainTabs;
  tutorial.battleBtnFinger = RectOf(targets.battleButton);
  tutorial.upgradeBtnFinger = RectOf(targets.foodUpgradeButton);
  tutorial.evolveBtnFinger = RectOf(targets.evolveButton);
  const Actions actions = StepActions(tutorial, targets);
  Tutorial steps;
  for (const std::string& name : CurrentConfig().scene.tutorialStepsAction) {
    const auto found = actions.find(name);
    if (found == actions.end()) engine::Log::Error("Unknown tutorial step action: {}", name);
    // An unknown name is logged but still takes a slot, as an empty function, so later steps keep
    // their index. If the third name is misspelt, slot 2 is empty and the fourth name stays at 3.
    steps.stepsAction.push_back(found == actions.end() ? nullptr : found->second);
  }
  // All steps form a single tutorial, so index 0 is the only valid choice.
  tutorial.tutorials = {std::move(steps)};
  tutorial.tutorId = 0;
}

}  // namespace game
