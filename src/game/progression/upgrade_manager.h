#pragma once

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/singleton.h"
#include "game/core/calculation_info.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class ButtonPressTracker;

// The food-production and base-health upgrades bought with coins, level by level from 1 with no
// upper limit. A level's price is its curve value, truncated, times the timeline number. Answers
// the battle's base health and food rate (ProgressionQuery) and raises its BaseHealthChanged.
class UpgradeManager : public engine::Singleton<UpgradeManager> {
 public:
  // Takes the curves from the scene settings; the scene may set others before the manager wakes.
  // Installs the manager's answers to ProgressionQuery.
  UpgradeManager();

  int FoodLevel = 1;
  int HealthLevel = 1;
  // Food per second by level.
  CalculationInfo UpgradeFoodInfo;
  CalculationInfo UpgradeFoodPriceInfo;
  // The player's base maximum health by level.
  CalculationInfo UpgradeHealthInfo;
  CalculationInfo UpgradeHealthPriceInfo;

  // Scene references, set before Init.
  engine::Ref<engine::Text> foodDurLabel;
  engine::Ref<engine::Text> foodPriceLabel;
  engine::Ref<engine::Text> healthDurLabel;
  engine::Ref<engine::Text> healthPriceLabel;
  // Optional: the upgrade level, "Level {0}".
  engine::Ref<engine::Text> foodLevelLabel;
  engine::Ref<engine::Text> healthLevelLabel;
  // Holding repeats the upgrade; a tap on the Button beside the tracker buys one level.
  engine::Ref<ButtonPressTracker> upgradeFoodBtn;
  engine::Ref<ButtonPressTracker> upgradeHealthBtn;

  // Food produced per second, despite the name.
  float GetFoodProccesDuration() const;
  float FoodPerMinute() const;
  // Maximum health of the player's base.
  float GetHealthCount() const;
  // The coins that buy the level after lvl: the curve value truncated toward zero, times the save's
  // timeline + 1. Clamped to the int range, so a huge curve value reads as unaffordable.
  int CalculatePrice(int lvl, const CalculationInfo& calculationInfo) const;

  // Takes the levels from the save record, raises BaseHealthChanged, shows them and binds the
  // buttons.
  void Init();
  // Silently refused without enough coins; otherwise pays, raises the level and saves the file.
  void UpgradeFood();
  void UpgradeHealth();
  // Refreshes the labels; runs on every change of coins from Init on.
  void UpdateDisplay();
  // Food level back to 1; the health level stays.
  void ResetProgress();
  // Both levels back to 1.
  void ResetAllProgress();

 protected:
  void OnAwake() override;

 private:
  void BindButton(const engine::Ref<ButtonPressTracker>& tracker, void (UpgradeManager::*upgrade)(),
                  engine::Subscription& subscription);
  void SaveLevels();

  engine::Subscription coinsChanged_;
  engine::Subscription foodHold_;
  engine::Subscription healthHold_;
  engine::Subscription dump_;
  engine::Subscription timelineReset_;
};

}  // namespace game
