/*
 * Builds two battle interfaces under one shared canvas, one for the default mode and one for the
 * dungeon, through the same function. They differ in their names, the coin label and the boost
 * buttons, which the dungeon lacks. Each is assembled beneath a root of its own that is switched
 * off at the end, and the returned structs hold plain pointers to the parts that other code needs.
 */
#include "game/scene/battle_ui_builder.h"

#include <string>

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/battle/food_generator.h"
#include "game/battle/food_generator_view.h"
#include "game/scene/boost_buttons_builder.h"
#include "game/scene/combat_widgets.h"
#include "game/scene/widget_factory.h"

namespace game {

namespace {

using namespace widgets;

// Over the menu (100), under the pop-ups (500).
constexpr int kBattleUiOrder = 200;
// Anchors and pivot all lie in the lower left corner, so positions in the food panel run right and
// up from there.
constexpr Anchor kBottomLeft{{0, 0}, {0, 0}, {0, 0}};

constexpr glm::vec2 kCardsRowPos{0, 16};
constexpr glm::vec2 kCardsRowSize{1500, 190};
constexpr float kCardsSpacing = 18;

constexpr glm::vec2 kFoodPanelPos{24, 214};
constexpr glm::vec2 kFoodPanelSize{640, 96};
constexpr glm::vec2 kFoodPillPos{8, 8};
constexpr glm::vec2 kFoodPillSize{240, 80};
constexpr glm::vec2 kFoodIconPos{0, 0};
constexpr glm::vec2 kFoodIconSize{96, 96};
// Starts clear of the icon, which ends at 96, and ends at 100 + 140 = 240, inside the pill's right
// edge at 8 + 240 = 248.
constexpr glm::vec2 kFoodCountPos{100, 8};
constexpr glm::vec2 kFoodCountSize{140, 80};
constexpr int kFoodCountFont = 46;
// Starts 12 past the pill and ends at 260 + 380 = 640, the panel's width. Its middle, 26 + 22 =
// 48, is also that of the pill and the panel, so a new height needs a new y.
constexpr glm::vec2 kFoodBarPos{260, 26};
constexpr glm::vec2 kFoodBarSize{380, 44};

// Under the menu's header bar, which stays on screen during a battle.
constexpr glm::vec2 kPausePos{24, -136};
constexpr glm::vec2 kPauseSize{110, 110};
constexpr glm::vec2 kPauseIconSize{70, 70};

// The battle's purse, high in the sky between the bases.
constexpr glm::vec2 kPursePos{0, 390};

const glm::vec4 kOutline{0.17f, 0.12f, 0.13f, 1.0f};

void AddFoodCounter(engine::Transform* root, BattleUi& ui) {
  engine::RectTransform* panel =
      MakeRect("FoodCounter", root, kBottomLeft, kFoodPanelPos, kFoodPanelSize);
  // Sits beneath the interface's root, so hiding the root halts this component as well.
  ui.foodGenerator = panel->gameObject()->AddComponent<FoodGenerator>();
  ui.foodView = panel->gameObject()->AddComponent<FoodGeneratorView>();
  ui.foodView->foodGenerator = ui.foodGenerator;

  MakeDecoration("_FoodPill", panel, "art/ui/currency_pill.svg", kBottomLeft, kFoodPillPos,
                 kFoodPillSize);
  MakeDecoration("_FoodBarBack", panel, "art/ui/food_bar_bg.svg", kBottomLeft, kFoodBarPos,
                 kFoodBarSize);
  // Has the same place and size as the bar's back and is built after it, so the filled part covers
  // the back exactly from the left.
  engine::Image* fill = MakeDecoration("_FoodBarFill", panel, "art/ui/food_bar_fill.svg",
                                       kBottomLeft, kFoodBarPos, kFoodBarSize);
  fill->SetType(engine::Image::Type::Filled);
  fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
  fill->SetFillOrigin(engine::Image::kOriginLeft);
  fill->SetFillAmount(0);
  ui.foodView->fillImage = fill;

  MakeDecoration("_FoodIcon", panel, "art/ui/icon_food.svg", kBottomLeft, kFoodIconPos,
                 kFoodIconSize);
  engine::Text* count =
      MakeText("FoodCount", panel, "0", kFoodCountFont, kBottomLeft, kFoodCountPos, kFoodCountSize);
  count->SetOutline(kOutline, 4);
  ui.foodView->foodCount = count;
}

// withPurse: the battle pays coins (kills in the dungeon pay nothing).
BattleUi BuildBattleUi(engine::Transform* canvas, const std::string& name,
                       const std::string& pauseName, bool withPurse) {
  BattleUi ui;
  engine::RectTransform* root = MakeRect(name, canvas, kStretch, {0, 0}, {0, 0});
  ui.root = root->gameObject();

  engine::RectTransform* cards = MakeRect("UnitCards", root, kBottom, kCardsRowPos, kCardsRowSize);
  auto* row = cards->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
  row->SetSpacing(kCardsSpacing);
  row->SetChildAlignment(engine::TextAnchor::MiddleCenter);
  ui.unitCardsLayout = cards;

  AddFoodCounter(root, ui);
  if (withPurse) BuildCoinsCollectedLabel("CoinsCollected", root, kPursePos);

  ui.pauseButton =
      MakeButton(pauseName, root, "art/ui/button_round.svg", "", kTopLeft, kPausePos, kPauseSize);
  MakeDecoration("_PauseIcon", ui.pauseButton->transform(), "art/ui/icon_pause.svg", kCentre,
                 {0, 0}, kPauseIconSize);

  ui.root->SetActive(false);
  return ui;
}

}  // namespace

BattleUis BuildBattleUis() {
  engine::Transform* canvas = MakeCanvas("BattleCanvas", kBattleUiOrder)->transform();
  BattleUis uis{BuildBattleUi(canvas, "BattleUI", "PauseButton", true),
                BuildBattleUi(canvas, "DungeonBattleUI", "DungeonPauseButton", false)};
  // Added to the default interface alone, and after its other parts, so the buttons are drawn over
  // them and are hidden together with that root.
  BuildBoostButtons(uis.defaultMode.root->transform());
  return uis;
}

}  // namespace game
