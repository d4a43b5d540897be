/*
 * Builds the tutorial's hint line and finger, gives the tutorial manager the buttons it points at,
 * and turns the configured list of steps into actions. An action that has one fixed target points
 * at it once, while one whose target depends on battle, coins or location passes a function that
 * works out the aim when called. The actions outlive the builder, so they hold handles and cope
 * with absent objects. Tabs and quests are locked at the first battle step and opened again by
 * later ones.
 */
#include "game/scene/tutorial_builder.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include <fmt/format.h>

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/battle/battle_field.h"
#include "game/battle/game_modes_manager.h"
#include "game/battle/level_manager.h"
#include "game/battle/unit_button.h"
#include "game/core/currency_manager.h"
#include "game/core/game_config.h"
#include "game/core/helper.h"
#include "game/progression/evolution_manager.h"
#include "game/progression/quests_manager.h"
#include "game/progression/upgrade_manager.h"
#include "game/scene/widget_factory.h"
#include "game/ui/quest_view.h"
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
// Both are measured from the top. With a hint 90 tall, the high place covers 228 to 318 below the
// top edge and the low one 842 to 932.
constexpr glm::vec2 kHintLow{0, -842};

// Null in gives null out, so callers can pass on a missing button unchecked. The cast relies on a
// button's transform being a RectTransform.
engine::RectTransform* RectOf(engine::Button* button) {
  return button ? static_cast<engine::RectTransform*>(button->transform()) : nullptr;
}

// Searches only the bar's active tabs and returns the first of that type, or null when the bar or
// the tab is absent.
UITabButton* FindTab(TabsWindow* bar, TabType type) {
  if (!bar) return nullptr;
  for (const auto& tab : bar->ActiveTabs())
    if (tab && tab->TabData().tabType == type) return tab.Get();
  return nullptr;
}

// Gives the rectangle of the tab's select button, or null if any link on the way is missing, in
// which case the step has a text but no target.
engine::RectTransform* TabRect(TabsWindow* bar, TabType type) {
  UITabButton* tab = FindTab(bar, type);
  return tab ? RectOf(tab->selectBtn.Get()) : nullptr;
}

// From the menu, a step done in battle leads to the battle button.
constexpr const char* kToBattle = "Tap BATTLE to start your first fight";

// The first card that is not locked, in the field's order. It is given to the manager as a
// function because the answer changes during a battle. Null means there is no field or no unlocked
// card.
engine::RectTransform* LitUnitCard() {
  GameModesManager* modes = GameModesManager::Instance();
  GameModeMainData* mode = modes ? modes->CurrentGameMode() : nullptr;
  BattleField* field = mode ? mode->LevelData.BattleField.Get() : nullptr;
  if (!field) return nullptr;
  for (const auto& [card, unit] : field->unitCards())
    if (card && !card->IsLocked()) return RectOf(card->selectBtn.Get());
  return nullptr;
}

// A step that waits for a sub-tab to be selected cannot end while it is already open.
void LeaveTab(TabsWindow* bar, TabType type, TabType instead) {
  // Does nothing unless the given tab is the current one; otherwise it selects the other, so that
  // the player's tap is a real change of tab.
  if (!bar || bar->CurrentTabType() != type) return;
  if (UITabButton* other = FindTab(bar, instead)) other->Select();
}

// Unlike LitUnitCard, this takes the front card whether or not it is locked. The empty check must
// come before front(), which is undefined on an empty list.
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
  // Quests are enabled before Init runs, since SwitchQuestsOff disabled them at the start of the
  // tutorial.
  QuestsManager* quests = QuestsManager::Instance();
  if (!quests) return;
  quests->EnableQuests();
  quests->Init();
}

// What the actions hold on to across frames: handles that read as absent once the object goes.
struct StepTargets {
  // Copied by value into the actions, so nothing refers back to the builder's arguments after it
  // returns.
  engine::Ref<TutorialManager> tutorial;
  engine::Ref<TabsWindow> mainTabs;
  engine::Ref<TabsWindow> upgradeTabs;
  engine::Ref<engine::Button> buyCardButton;
  engine::Ref<engine::Button> questButton;
  engine::Ref<engine::Button> evolveButton;
  engine::Ref<engine::Button> prevLocationButton;
  engine::Ref<engine::Button> nextLocationButton;
};

using Step = TutorialStepType;
using Actions = std::map<Step, std::function<void()>>;

// A missing currency manager counts as having no coins, which steers the aims below towards
// earning some.
int Coins() {
  const CurrencyManager* currency = CurrencyManager::Instance();
  return currency ? currency->CoinsCount() : 0;
}

// The food upgrade, or a battle for its coins where they are short (after a lost first battle).
TutorialAim FoodUpgradeAim(engine::RectTransform* upgradeButton,
                           engine::RectTransform* battleButton) {
  // The price is taken at the current food level on each call. With a price of 50, 49 coins lead
  // to the battle button and 50 to the upgrade. Without an upgrade manager the price is 0, so the
  // upgrade button is chosen.
  const UpgradeManager* upgrades = UpgradeManager::Instance();
  const int price =
      upgrades ? upgrades->CalculatePrice(upgrades->FoodLevel, upgrades->UpgradeFoodPriceInfo) : 0;
  if (Coins() >= price)
    return {upgradeButton, "Buy a food upgrade: food grows faster in every battle"};
  return {battleButton, fmt::format("Win a battle for the {} coins of the food upgrade",
                                    Helper::FormatNumber(price))};
}

// The newest location, and the way there while its enemies are from an age ahead of the army:
// coins at an earlier location, then evolving.
TutorialAim NextLocationAim(const StepTargets& s, engine::RectTransform* battleButton) {
  // Example with 2 locations completed and an army of age 1: with too few coins at location 2 the
  // aim is the previous location, at location 1 it is the battle button, and with enough coins it
  // is evolving. Once the army reaches age 2, location 1 leads on to the next location and
  // location 2 to battle.
  const LevelManager* level = LevelManager::Instance();
  const EvolutionManager* evolution = EvolutionManager::Instance();
  if (!level) return {battleButton, ""};
  const int ages = static_cast<int>(CurrentConfig().core.AgeDatas.size());
  // Completed locations can outrun the last age: with 6 ages and 6 completed, the newest index is
  // held at 5.
  const int newest = std::min(level->locationsCompleted(), ages - 1);
  const int current = level->CurrentLevelIndex();
  if (level->PlayerAgeIndex() < newest) {
    // Tested before the location, so a player who can afford to evolve is sent there from
    // anywhere.
    if (evolution && Coins() >= evolution->evolvePrice)
      return {RectOf(s.evolveButton.Get()), "You have the coins: evolve to face the next age"};
    if (current > level->PlayerAgeIndex())
      return {RectOf(s.prevLocationButton.Get()),
              "The enemies here are from a later age: earn coins at an earlier location"};
    return {battleButton, "Win battles here for coins, then evolve to the next age"};
  }
  // Reached only when the army's age is at least that of the newest location, so moving forward is
  // sensible here.
  if (current < newest)
    return {RectOf(s.nextLocationButton.Get()), "Your army is ready: go to your newest location"};
  return {battleButton, "Win a battle at your newest location to open the next one"};
}

// Each action sets the whole guide (finger, hint, locks) for its step, so running it twice,
// as a replay does, leaves the same state.
Actions StepActions(const StepTargets& s) {
  // This helper and the ones below capture the handles by value and do nothing, or give null, once
  // the tutorial or the tab bar is gone.
  auto point = [s](engine::RectTransform* target, const char* text) {
    if (s.tutorial) s.tutorial->PointAt(target, text);
  };
  // Passes on a function instead of a finished aim, for steps whose target or text can change
  // while they last.
  auto guide = [s](std::function<TutorialAim()> aim) {
    if (s.tutorial) s.tutorial->Guide(std::move(aim));
  };
  // The tab is searched for when the action runs, so it reflects the tabs active at that moment
  // and not those at build time.
  auto tab = [s](TabType type) { return TabRect(s.mainTabs.Get(), type); };
  // For steps that only show a message: the player has nothing to do, so the step asks for its own
  // completion.
  auto soon = [s](Step step) {
    if (s.tutorial) s.tutorial->CompleteStepSoon(step);
  };
  auto battleButton = [s] { return s.tutorial ? s.tutorial->battleBtnFinger.Get() : nullptr; };
  return {
      {Step::PointAtBattleButton,
       [s] {
         // The starting state: tabs locked and quests off, so that nothing competes with the first
         // battle.
         if (s.mainTabs) s.mainTabs->LockAllCards();
         SwitchQuestsOff();
         if (s.tutorial) s.tutorial->ShowBattleBtnFinger();
       }},
      {Step::WaitForFirstFood,
       [guide] {
         // The battle check sits inside the function, so leaving or entering a battle changes the
         // hint without a new step.
         guide([] {
           if (!TutorialManager::InBattle()) return TutorialAim{nullptr, kToBattle, true};
           return TutorialAim{nullptr, "Food grows by itself: wait until the unit card lights up"};
         });
       }},
      {Step::PointAtFirstUnitCard,
       [guide] {
         // The card is looked up inside the function because a step that begins in the menu may
         // have no cards to find yet.
         guide([] {
           if (!TutorialManager::InBattle()) return TutorialAim{nullptr, kToBattle, true};
           return TutorialAim{FirstUnitCard(), "Tap the unit card to send a warrior down a lane"};
         });
       }},
      {Step::FinishFirstSpawn,
       [point, soon] {
         point(nullptr, "Well done! Keep sending units and destroy the enemy base");
         soon(Step::FinishFirstSpawn);
       }},
      {Step::PointAtUpgradesTab,
       [s, point, tab] {
         // Unlocked before pointing, so the finger does not send the player to a locked tab.
         if (s.mainTabs) s.mainTabs->UnlockUpgrades();
         point(tab(TabType::MainUpgrades), "The Upgrades tab is open now: tap it");
       }},
      {Step::PointAtFoodUpgrade,
       [s, guide, battleButton] {
         // The handle is copied out here and resolved inside the function, which keeps the aim
         // valid if the button disappears later.
         engine::Ref<engine::RectTransform> upgrade =
             s.tutorial ? s.tutorial->upgradeBtnFinger : nullptr;
         guide([upgrade, battleButton] { return FoodUpgradeAim(upgrade.Get(), battleButton()); });
       }},
      {Step::FinishFoodUpgrade,
       [point, soon] {
         point(nullptr, "Great! Your food now grows faster in every battle");
         soon(Step::FinishFoodUpgrade);
       }},
      {Step::PointAtEvolutionTab,
       [s, point] {
         // The step waits for this sub-tab to be chosen, so if it is already open the view first
         // goes back to the upgrades sub-tab.
         LeaveTab(s.upgradeTabs.Get(), TabType::SubEvolution, TabType::SubUpgrades);
         point(TabRect(s.upgradeTabs.Get(), TabType::SubEvolution),
               "Tap Evolution: evolving brings the next age and its units");
       }},
      {Step::ExplainEvolution,
       [point, soon] {
         point(nullptr, "Evolving takes all your coins: save up, then evolve here");
         soon(Step::ExplainEvolution);
       }},
      {Step::FinishDailyQuest,
       [guide] {
         // Switched on before the guide is set, so the quest is already counting when the hint
         // sends the player to battle.
         SwitchQuestsOn();
         guide([] {
           if (!TutorialManager::InBattle())
             return TutorialAim{nullptr, "Tap BATTLE: the daily quest counts what you do there",
                                true};
           return TutorialAim{nullptr, "Send units to finish the daily quest", true};
         });
       }},
      {Step::PointAtQuestReward,
       [s, point] {
         point(RectOf(s.questButton.Get()), "Quest done! Tap it to collect your crystals");
       }},
      {Step::FinishQuests,
       [point, soon] {
         point(nullptr, "A new quest follows every reward");
         soon(Step::FinishQuests);
       }},
      {Step::PointAtCardsTab,
       [s, point, tab] {
         if (s.mainTabs) s.mainTabs->UnlockCards();
         point(tab(TabType::MainCards), "Crystals buy bonus cards: open the Cards tab");
       }},
      {Step::PointAtBuyCard,
       [s, point] {
         point(RectOf(s.buyCardButton.Get()), "Buy a card: cards make all your units stronger");
       }},
      {Step::PointAtNextLocation,
       [s, guide, battleButton] {
         // Captures all the handles because the aim may choose between the evolve, previous, next
         // and battle buttons.
         guide([s, battleButton] { return NextLocationAim(s, battleButton()); });
       }},
      {Step::PointAtDungeonsTab,
       [s, point, tab] {
         if (s.mainTabs) s.mainTabs->UnlockAllCards();
         point(tab(TabType::MainDungeons), "Dungeons are open: zombie battles pay crystals");
       }},
      {Step::FinishTutorial,
       [s, point] {
         // Repeats the unlock of the dungeons step, so that a run entering here directly still
         // ends with the tabs open. The empty aim then replaces the last finger and hint.
         if (s.mainTabs) s.mainTabs->UnlockAllCards();
         point(nullptr, "");
       }},
  };
}

// Creates the hint and the finger inactive on their own canvas and hands both to the manager,
// together with the two heights the hint can take.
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

// The targets may hold null buttons: RectOf and the handles carry the null through, and the steps
// concerned just lack a target.
void BuildTutorial(TutorialManager& tutorial, const TutorialTargets& targets) {
  BuildGuide(tutorial);
  tutorial.menuTabs = targets.mainTabs;
  tutorial.battleBtnFinger = RectOf(targets.battleButton);
  tutorial.upgradeBtnFinger = RectOf(targets.foodUpgradeButton);
  tutorial.evolveBtnFinger = RectOf(targets.evolveButton);
  tutorial.upgradeTabs = targets.upgradeTabs;
  tutorial.litUnitCard = LitUnitCard;
  // Covers the known steps, whatever the config asks for; the loop below picks from it. A missing
  // quest view yields an empty quest button.
  const Actions actions =
      StepActions({.tutorial = &tutorial,
                   .mainTabs = targets.mainTabs,
                   .upgradeTabs = targets.upgradeTabs,
                   .buyCardButton = targets.buyCardButton,
                   .questButton = targets.questView ? targets.questView->actionBtn.Get() : nullptr,
                   .evolveButton = targets.evolveButton,
                   .prevLocationButton = targets.prevLocationButton,
                   .nextLocationButton = targets.nextLocationButton});
  Tutorial steps;
  // The config decides the order, and a step listed twice gets its own copy of the action. A step
  // without an entry in the map makes at() throw std::out_of_range, so a new step type needs an
  // action above before the config may list it.
  for (const TutorialStepType step : CurrentConfig().scene.tutorialStepsAction)
    steps.stepsAction.push_back({step, actions.at(step)});
  // Replaces any earlier list with this single tutorial, so building again does not add a second
  // one.
  tutorial.tutorials = {std::move(steps)};
  tutorial.tutorId = 0;
}

}  // namespace game
