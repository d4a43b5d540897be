/*
 * Lays out the two upgrade cards and passes their live widgets to the upgrade manager. MakeCard
 * builds both from the same constants, with a CardContent supplying what differs. It sets the
 * title itself but leaves level, value and price empty, returning those labels and the button's
 * press tracker. BuildUpgradesPanel gathers them into an UpgradesPanel, and ConnectUpgradesPanel
 * copies the pointers into the manager.
 */
#include "game/scene/upgrades_panel_builder.h"

#include <string>

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/progression/button_press_tracker.h"
#include "game/progression/upgrade_manager.h"
#include "game/scene/widget_factory.h"

namespace game {

namespace {

// Layout in canvas units: two cards side by side, centred on the left and right halves of the
// parent (the upgrades sub-panel's content area, about 1380 × 410).
constexpr float kFoodCardAnchorX = 0.25f;
// On a parent 1380 wide the centres fall at 345 and 1035, so the 640-wide cards span 25 to 665 and
// 715 to 1355, with 50 between them.
constexpr float kHealthCardAnchorX = 0.75f;
constexpr glm::vec2 kCardSize{640, 400};
constexpr glm::vec2 kIconPosition{-250, 140};
constexpr glm::vec2 kIconSize{90, 90};
constexpr glm::vec2 kTitlePosition{30, 140};
// Rows are measured from the card's centre and must not overlap: the level covers 47 to 103 in
// height, the value -31 to 41, the button -170 to -50.
constexpr glm::vec2 kLevelPosition{0, 75};
constexpr glm::vec2 kValuePosition{0, 5};
constexpr glm::vec2 kLineSize{480, 56};
constexpr glm::vec2 kValueSize{560, 72};
constexpr glm::vec2 kButtonPosition{0, -110};
constexpr glm::vec2 kButtonSize{360, 120};
// Measured from the button's centre: the coin ends at x -75 and the price box starts at -70, so
// widening either makes them touch.
constexpr glm::vec2 kCoinPosition{-110, 0};
constexpr glm::vec2 kCoinSize{70, 70};
constexpr glm::vec2 kPricePosition{40, 0};
constexpr glm::vec2 kPriceSize{220, 80};
constexpr int kTitleFontSize = 40;
constexpr int kLevelFontSize = 32;
constexpr int kValueFontSize = 56;
constexpr int kPriceFontSize = 48;
constexpr glm::vec4 kOutline{0, 0, 0, 1};
constexpr float kOutlineWidth = 2;
// Dark ink for the lines on the card's light inner face.
constexpr glm::vec4 kInk{0.36f, 0.22f, 0.12f, 1};

struct CardContent {
  // Widget names start with "Upgrade" + key.
  std::string key;
  std::string title;
  std::string icon;
  float anchorX;
};

// The widgets that change after building; the icon and title are left out because they stay as
// made.
struct Card {
  ButtonPressTracker* button;
  engine::Text* level;
  engine::Text* value;
  engine::Text* price;
};

// Light text with an outline, for the title bar and the button.
engine::Text* MakeLabel(const std::string& name, engine::Transform* parent, int fontSize,
                        glm::vec2 position, glm::vec2 size) {
  engine::Text* label =
      widgets::MakeText(name, parent, "", fontSize, widgets::kCentre, position, size);
  label->SetOutline(kOutline, kOutlineWidth);
  return label;
}

engine::Text* MakeInkLabel(const std::string& name, engine::Transform* parent, int fontSize,
                           glm::vec2 position, glm::vec2 size) {
  return widgets::MakeText(name, parent, "", fontSize, widgets::kCentre, position, size, kInk);
}

Card MakeCard(const CardContent& content, engine::Transform* parent) {
  using namespace widgets;
  const std::string name = "Upgrade" + content.key;
  // Both anchor corners are the same point, so the card keeps its fixed size and only its centre
  // moves with the parent's width.
  const Anchor at{{content.anchorX, 0.5f}, {content.anchorX, 0.5f}, {0.5f, 0.5f}};
  engine::Image* background =
      MakeDecoration("_" + name + "Card", parent, "art/ui/panel_small.svg", at, {0, 0}, kCardSize);
  engine::Transform* card = background->transform();
  MakeDecoration("_" + name + "Icon", card, content.icon, kCentre, kIconPosition, kIconSize);
  MakeLabel(name + "Title", card, kTitleFontSize, kTitlePosition, kLineSize)
      ->SetText(content.title);
  engine::Text* level =
      MakeInkLabel(name + "Level", card, kLevelFontSize, kLevelPosition, kLineSize);
  engine::Text* value =
      MakeInkLabel(name + "Value", card, kValueFontSize, kValuePosition, kValueSize);

  // The empty label keeps MakeButton from adding its own centred text, leaving room for the coin
  // and the price.
  engine::Button* button = MakeButton(name + "Button", card, "art/ui/button_green.svg", "", kCentre,
                                      kButtonPosition, kButtonSize);
  MakeDecoration("_" + name + "Coin", button->transform(), "art/ui/icon_coin.svg", kCentre,
                 kCoinPosition, kCoinSize);
  engine::Text* price =
      MakeLabel(name + "Price", button->transform(), kPriceFontSize, kPricePosition, kPriceSize);
  // Amounts can outgrow their boxes, so these two may shrink: the price from 48 down to 24, the
  // value from 56 down to 28.
  widgets::FitAmount(price);
  widgets::FitAmount(value);
  auto* tracker = button->gameObject()->AddComponent<ButtonPressTracker>();
  return {tracker, level, value, price};
}

}  // namespace

UpgradesPanel BuildUpgradesPanel(engine::Transform* parent) {
  engine::RectTransform* root =
      widgets::MakeRect("_UpgradesPanel", parent, widgets::kStretch, {0, 0}, {0, 0});
  const Card food =
      MakeCard({"Food", "Food production", "art/ui/icon_food.svg", kFoodCardAnchorX}, root);
  const Card health =
      MakeCard({"Health", "Base health", "art/ui/icon_heart.svg", kHealthCardAnchorX}, root);
  // The values follow the order in which UpgradesPanel declares its fields. Six of them are the
  // same Text pointer type, so a swapped pair would still compile and show up under the wrong
  // heading.
  return {root,       food.button,  health.button, food.level,  food.value,
          food.price, health.level, health.value,  health.price};
}

void ConnectUpgradesPanel(UpgradeManager& manager, const UpgradesPanel& panel) {
  manager.upgradeFoodBtn = panel.foodButton;
  manager.upgradeHealthBtn = panel.healthButton;
  manager.foodLevelLabel = panel.foodLevelLabel;
  // The manager's two "Dur" labels are the cards' large value lines.
  manager.foodDurLabel = panel.foodValueLabel;
  manager.foodPriceLabel = panel.foodPriceLabel;
  manager.healthLevelLabel = panel.healthLevelLabel;
  manager.healthDurLabel = panel.healthValueLabel;
  manager.healthPriceLabel = panel.healthPriceLabel;
}

}  // namespace game
