#pragma once

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace game {

class ButtonPressTracker;
class UpgradeManager;

// The two upgrade cards of the upgrades tab: food production and base health, each with its
// level, its value and a buy button showing the price. Tap a button to buy one level, hold it to
// keep buying.
struct UpgradesPanel {
  engine::Transform* root = nullptr;
  // Each tracker sits on its Button ("UpgradeFoodButton", "UpgradeHealthButton").
  ButtonPressTracker* foodButton = nullptr;
  ButtonPressTracker* healthButton = nullptr;
  engine::Text* foodLevelLabel = nullptr;
  engine::Text* foodValueLabel = nullptr;
  engine::Text* foodPriceLabel = nullptr;
  engine::Text* healthLevelLabel = nullptr;
  engine::Text* healthValueLabel = nullptr;
  engine::Text* healthPriceLabel = nullptr;
};

// Builds the cards under parent, filling it.
UpgradesPanel BuildUpgradesPanel(engine::Transform* parent);

// Gives the manager the panel's buttons and labels; call before the manager's Init.
void ConnectUpgradesPanel(UpgradeManager& manager, const UpgradesPanel& panel);

}  // namespace game
