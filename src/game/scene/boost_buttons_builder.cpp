/*
 * Builds two on-screen offers under the battle UI, one for food and one for speed. Each has a
 * holder that carries the view component, and under it a part that starts switched off and
 * contains the button, icons and texts. The builders create the objects from the holder inwards
 * and hand the view pointers to the pieces it drives. The texts are created empty, so nothing
 * readable appears until they are filled.
 */
#include "game/scene/boost_buttons_builder.h"

#include <string>

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/rewards/food_boost_view.h"
#include "game/rewards/speed_boost_view.h"
#include "game/scene/widget_factory.h"

namespace game {

namespace {

using namespace widgets;

// The first two pairs pin the widget to the parent's bottom right corner, so a negative x moves it
// inwards: {-24, 48} is 24 left of that corner and 48 up.
constexpr Anchor kBottomRight{{1, 0}, {1, 0}, {1, 0}};
// Positions count from the middle of the button's left side, so x is where a piece begins.
constexpr Anchor kLeft{{0, 0.5f}, {0, 0.5f}, {0, 0.5f}};

// Right of the unit cards, in the corner below the enemy's base.
constexpr glm::vec2 kFoodBoostPos{-24, 48};
// The food button's row fits this width: ad icon 18 to 98, food icon 112 to 196, reward text 204
// to 314, leaving 16 of the 330 free.
constexpr glm::vec2 kFoodBoostSize{330, 110};
// Under the menu's header bar, opposite the pause button.
constexpr glm::vec2 kSpeedPos{-24, -136};
// Wide enough for "Permanent" and the speed mark to end clear of the button's rounded right end.
constexpr glm::vec2 kSpeedSize{460, 100};

const glm::vec4 kOutline{0.17f, 0.12f, 0.13f, 1.0f};

// Left alignment keeps the first character in place when the text changes length, so it never
// drifts towards the icon before it.
engine::Text* Label(const std::string& name, engine::Transform* parent, int fontSize,
                    glm::vec2 position, glm::vec2 size) {
  engine::Text* label = MakeText(name, parent, "", fontSize, kLeft, position, size, glm::vec4(1.0f),
                                 engine::TextAnchor::MiddleLeft);
  label->SetOutline(kOutline, 4);
  return label;
}

// The view watches from an object that stays active; the offer itself comes and goes.
engine::GameObject* MakeMainPart(const std::string& name, engine::Transform* holder) {
  // Stretched with no offset, the part is exactly as large as its holder, so the holder's size
  // constant also sets the button's size.
  engine::GameObject* part = MakeRect(name, holder, kStretch, {0, 0}, {0, 0})->gameObject();
  part->SetActive(false);
  return part;
}

void BuildFoodBoost(engine::Transform* battleUi) {
  engine::RectTransform* holder =
      MakeRect("_FoodBoost", battleUi, kBottomRight, kFoodBoostPos, kFoodBoostSize);
  auto* view = holder->gameObject()->AddComponent<FoodBoostView>();
  engine::GameObject* part = MakeMainPart("_FoodBoostOffer", holder);
  view->mainPart = part;
  engine::Button* button = MakeButton("FoodBoostButton", part->transform(),
                                      "art/ui/button_green.svg", "", kStretch, {0, 0}, {0, 0});
  view->actionBtn = button;
  MakeDecoration("_FoodBoostAdIcon", button->transform(), "art/ui/icon_ad.svg", kLeft, {18, 4},
                 {80, 80});
  MakeDecoration("_FoodBoostFoodIcon", button->transform(), "art/ui/icon_food.svg", kLeft, {112, 4},
                 {84, 84});
  view->rewardTxt = Label("FoodBoostReward", button->transform(), 50, {204, 4}, {110, 80});
}

void BuildSpeedIndicator(engine::Transform* battleUi) {
  engine::RectTransform* holder =
      MakeRect("_SpeedBoost", battleUi, kTopRight, kSpeedPos, kSpeedSize);
  auto* view = holder->gameObject()->AddComponent<SpeedBoostView>();
  engine::GameObject* part = MakeMainPart("_SpeedBoostIndicator", holder);
  view->mainPart = part;
  engine::Button* button = MakeButton("SpeedIndicator", part->transform(), "art/ui/button_blue.svg",
                                      "", kStretch, {0, 0}, {0, 0});
  view->actionBtn = button;
  MakeDecoration("_SpeedIndicatorIcon", button->transform(), "art/ui/icon_speed.svg", kLeft,
                 {14, 4}, {76, 76});
  // The timer part covers the whole button, so its texts use the same coordinates as the icon. The
  // icon stays outside it: hiding the timer part removes both texts and leaves the button and icon
  // visible.
  engine::RectTransform* timer =
      MakeRect("_SpeedIndicatorTimer", button->transform(), kStretch, {0, 0}, {0, 0});
  view->timerPart = timer->gameObject();
  view->timerTxt = Label("SpeedIndicatorLabel", timer, 34, {96, 4}, {224, 76});
  view->rateTxt = Label("SpeedIndicatorRate", timer, 36, {322, 4}, {124, 76});
}

}  // namespace

void BuildBoostButtons(engine::Transform* battleUi) {
  BuildFoodBoost(battleUi);
  BuildSpeedIndicator(battleUi);
}

}  // namespace game
