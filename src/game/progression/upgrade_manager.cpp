/*
 * Sells the food and health upgrades and answers what the current levels are worth. The two levels
 * are the shared state: amounts, prices and labels are computed from them on demand through the
 * curves, so nothing derived is stored. A purchase checks the price, pays, raises the level, saves
 * and redraws, in that order; a health purchase then tells the battle. Init replaces the starting
 * levels with the saved ones before it draws or binds anything.
 */
#include "game/progression/upgrade_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/automation/dump_registry.h"
#include "engine/platform/culture.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/battle/level_flow.h"
#include "game/core/config_loader.h"
#include "game/core/core_scriptable.h"
#include "game/core/currency_manager.h"
#include "game/core/current_records.h"
#include "game/core/game_config.h"
#include "game/core/helper.h"
#include "game/core/progression_query.h"
#include "game/core/save_manager.h"
#include "game/core/tutorial_events.h"
#include "game/progression/button_press_tracker.h"
#include "game/services/sound_manager.h"

namespace game {

namespace {

// The tutorial step that waits for a food upgrade.

constexpr glm::vec4 kAffordableColor{1, 1, 1, 1};

// Without a currency manager the balance reads 0, so a positive price shows as unaffordable.
int Coins() {
  const CurrencyManager* currency = CurrencyManager::Instance();
  return currency ? currency->CoinsCount() : 0;
}

// Counts from 0; CalculatePrice adds the 1.
int Timeline() {
  const SaveData* save = CurrentSave();
  return save ? save->timeline : 0;
}

glm::vec4 ToVec4(const Color& c) {
  return {c.r, c.g, c.b, c.a};
}

void Show(const engine::Ref<engine::Text>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}

void ShowPrice(const engine::Ref<engine::Text>& label, int price, int coins) {
  if (!label) return;
  label->SetText(Helper::FormatNumber(price));
  // Set back first, because the label keeps the colour of its last refresh. A price equal to the
  // coins stays affordable, which matches the check in the upgrade methods.
  label->SetColor(kAffordableColor);
  if (price > coins) label->SetColor(ToVec4(CurrentCoreOrLoaded().NotEnoughColor));
}

// A saved level below 1 would read the curves before their first level (a negative price).
int SavedLevel(int level) {
  // 0 and -3 both become 1, while 7 stays 7.
  return std::max(1, level);
}

}  // namespace

UpgradeManager::UpgradeManager() {
  const UpgradeCurves& curves = CurrentConfig().scene.upgrades;
  UpgradeFoodInfo = curves.UpgradeFoodInfo;
  UpgradeFoodPriceInfo = curves.UpgradeFoodPriceInfo;
  UpgradeHealthInfo = curves.UpgradeHealthInfo;
  UpgradeHealthPriceInfo = curves.UpgradeHealthPriceInfo;
  // The answers look the instance up at each call instead of capturing this, so a question asked
  // while there is no manager gets 0.
  ProgressionQuery::AnswerUpgrades(
      [] {
        const UpgradeManager* upgrades = Instance();
        return upgrades ? upgrades->GetHealthCount() : 0.0f;
      },
      [] {
        const UpgradeManager* upgrades = Instance();
        return upgrades ? upgrades->GetFoodProccesDuration() : 0.0f;
      });
}

void UpgradeManager::OnAwake() {
  // A timeline reset takes both levels back to 1, unlike ResetProgress, which spares health.
  timelineReset_ = LevelEvents::TimelineReset().Subscribe([this] { ResetAllProgress(); });
  dump_ = engine::DumpRegistry::Add("upgrades", [this] {
    return nlohmann::ordered_json{
        {"foodLevel", FoodLevel},
        {"healthLevel", HealthLevel},
        {"foodPerSecond", GetFoodProccesDuration()},
        {"health", GetHealthCount()},
        {"foodPrice", CalculatePrice(FoodLevel, UpgradeFoodPriceInfo)},
        {"healthPrice", CalculatePrice(HealthLevel, UpgradeHealthPriceInfo)}};
  });
}

float UpgradeManager::GetFoodProccesDuration() const {
  return static_cast<float>(Helper::CalculateAmount(FoodLevel, UpgradeFoodInfo));
}

float UpgradeManager::FoodPerMinute() const {
  return GetFoodProccesDuration() * 60;
}

float UpgradeManager::GetHealthCount() const {
  return static_cast<float>(Helper::CalculateAmount(HealthLevel, UpgradeHealthInfo));
}

int UpgradeManager::CalculatePrice(int lvl, const CalculationInfo& calculationInfo) const {
  constexpr double kMax = std::numeric_limits<int>::max();
  // Truncated before the timeline multiplies it: a curve value of 10.9 on timeline 2 costs 10 * 3
  // = 30, not 32.
  const double amount = std::trunc(Helper::CalculateAmount(lvl, calculationInfo));
  // NaN would pass through both clamps, and casting it to int is undefined.
  if (std::isnan(amount)) return 0;
  // Clamped twice: here so that an infinite amount becomes finite before the multiplication, and
  // below because the product can leave the int range again. An amount of 2000000000 on timeline 1
  // gives 4000000000, which ends as 2147483647.
  const double price = std::clamp(amount, -kMax, kMax) * (Timeline() + 1);
  return static_cast<int>(std::clamp(price, -kMax, kMax));
}

void UpgradeManager::Init() {
  if (SaveManager* saves = SaveManager::Instance()) {
    FoodLevel = SavedLevel(saves->GameData().foodLevel);
    HealthLevel = SavedLevel(saves->GameData().healthLevel);
  }
  // The player's base took its health when it started, before the saved level was known.
  ProgressionQuery::BaseHealthChanged().Invoke();
  // Draws the loaded levels once by hand; from the next line on, coin changes do it.
  UpdateDisplay();
  coinsChanged_ = CurrencyManager::OnCoinsChange().Subscribe([this] { UpdateDisplay(); });
  BindButton(upgradeFoodBtn, &UpgradeManager::UpgradeFood, foodHold_);
  BindButton(upgradeHealthBtn, &UpgradeManager::UpgradeHealth, healthHold_);
}

// Wires one tracker to one upgrade method, passed as a member pointer so that food and health
// share the code. The hold and the click are separate paths to the same purchase.
void UpgradeManager::BindButton(const engine::Ref<ButtonPressTracker>& tracker,
                                void (UpgradeManager::*upgrade)(),
                                engine::Subscription& subscription) {
  if (!tracker) return;
  subscription = tracker->OnHoldAction().Subscribe([this, upgrade] { (this->*upgrade)(); });
  auto* button = tracker->GetComponent<engine::Button>();
  if (!button) return;
  button->onClick.RemoveAllListeners();
  // The manager and the button live and die with the same scene; the handles guard the order.
  button->onClick.AddListener([tracker, upgrade, self = engine::Ref<UpgradeManager>(this)] {
    // Releasing a held button can also count as a click. Without the HoldRaisedThisPress test, a
    // hold that had bought three levels would buy a fourth on release.
    if (self && tracker && !tracker->HoldRaisedThisPress()) (self.Get()->*upgrade)();
  });
}

void UpgradeManager::UpgradeFood() {
  // Priced at the level held now: the price at level 1 buys level 2. It is taken before the level
  // moves, so the sum checked is the sum paid.
  const int price = CalculatePrice(FoodLevel, UpgradeFoodPriceInfo);
  CurrencyManager* currency = CurrencyManager::Instance();
  if (!currency || currency->CoinsCount() < price) return;
  currency->ReduceCoins(price);
  FoodLevel += 1;
  SaveLevels();
  if (SoundManager* sound = SoundManager::Instance()) sound->ClickSound();
  // A redraw caused by the coin change above would still use the old level; this one shows the new
  // level and its next price.
  UpdateDisplay();
  // Reached only after a paid purchase, so a refused tap does not complete the tutorial step.
  TutorialEvents::StepDone().Invoke(TutorialStepType::PointAtFoodUpgrade);
}

// Follows the same order as UpgradeFood, with the base's health announced at the end.
void UpgradeManager::UpgradeHealth() {
  const int price = CalculatePrice(HealthLevel, UpgradeHealthPriceInfo);
  CurrencyManager* currency = CurrencyManager::Instance();
  if (!currency || currency->CoinsCount() < price) return;
  currency->ReduceCoins(price);
  HealthLevel += 1;
  SaveLevels();
  if (SoundManager* sound = SoundManager::Instance()) sound->ClickSound();
  UpdateDisplay();
  // Raised after the level has grown, so a listener that asks for the health gets the new maximum.
  ProgressionQuery::BaseHealthChanged().Invoke();
}

void UpgradeManager::UpdateDisplay() {
  const engine::Culture& culture = engine::Culture::Current();
  const int coins = Coins();
  Show(foodDurLabel, fmt::format("{0}/s", culture.FormatFloat(GetFoodProccesDuration())));
  // As the base's bar shows it: a curve value in full reads "760.43744".
  Show(healthDurLabel, Helper::FormatNumber(GetHealthCount()));
  Show(foodLevelLabel, fmt::format("Level {0}", FoodLevel));
  Show(healthLevelLabel, fmt::format("Level {0}", HealthLevel));
  ShowPrice(foodPriceLabel, CalculatePrice(FoodLevel, UpgradeFoodPriceInfo), coins);
  ShowPrice(healthPriceLabel, CalculatePrice(HealthLevel, UpgradeHealthPriceInfo), coins);
}

void UpgradeManager::ResetProgress() {
  FoodLevel = 1;
  UpdateDisplay();
  SaveLevels();
}

void UpgradeManager::ResetAllProgress() {
  FoodLevel = 1;
  HealthLevel = 1;
  UpdateDisplay();
  SaveLevels();
}

// Puts both levels into the record and writes the file, whichever of them changed. Without a save
// manager the levels live only in this object.
void UpgradeManager::SaveLevels() {
  SaveManager* saves = SaveManager::Instance();
  if (!saves) return;
  saves->GameData().foodLevel = FoodLevel;
  saves->GameData().healthLevel = HealthLevel;
  saves->SaveData();
}

}  // namespace game
