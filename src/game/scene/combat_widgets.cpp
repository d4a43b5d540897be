/*
 * Builds the battle's health bars and the label for collected coins. A caller gets a
 * HealthBarLayout from one of two presets, for a base or for a unit, and passes it to
 * BuildHealthBar, which creates the widgets and stores them in the view's fields. The views do the
 * updating later; here they receive starting values and, for a bar, the health controller to
 * follow.
 */
#include "game/scene/combat_widgets.h"

#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/combat/coins_collected_view.h"
#include "game/combat/health_bar_view.h"
#include "game/combat/health_controller.h"
#include "game/scene/widget_factory.h"

namespace game {

namespace {

using namespace widgets;

constexpr glm::vec2 kBaseBarPos{0, 290};
constexpr glm::vec2 kBaseBarSize{260, 30};
constexpr int kBaseBarTextSize = 24;
constexpr glm::vec2 kUnitBarSize{84, 12};
constexpr float kUnitBarGap = 14;
// The trailing fill: a pale flash of the health just lost, inset to the fill pictures' inner
// strip (5 of 200 px across, 5 of 24 px up and down).
const glm::vec4 kTrailColor{1.0f, 0.93f, 0.62f, 1.0f};
// The insets are those strips as fractions of the picture: 5 / 200 = 0.025 across and 5 / 24,
// about 0.21, up and down. Being fractions, they fit a bar of any size, but new fill pictures need
// new numbers.
constexpr Anchor kTrailArea{{0.025f, 0.21f}, {0.975f, 0.79f}, {0.5f, 0.5f}};
const glm::vec4 kOutline{0.17f, 0.12f, 0.13f, 1.0f};
// Relative to the bar's height: a base bar of 30 gets a mark of 48, a unit bar of 12 one of 19.2.
constexpr float kSideMarkScale = 1.6f;
constexpr Anchor kLeftMiddle{{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}};

constexpr glm::vec2 kPurseSize{220, 64};
constexpr glm::vec2 kPurseIconPos{-70, 0};
constexpr glm::vec2 kPurseIconSize{56, 56};
constexpr glm::vec2 kPurseLabelPos{30, 0};
constexpr glm::vec2 kPurseLabelSize{150, 56};
constexpr int kPurseFontSize = 40;

// The fill is anchored at the left end, so a falling amount shortens the bar from the right. Trail
// and fill both come from here and therefore shrink in the same direction.
engine::Image* Fill(const std::string& name, engine::Transform* parent, const std::string& sprite,
                    const Anchor& area = kStretch, glm::vec4 color = glm::vec4(1.0f)) {
  engine::Image* image = MakeDecoration(name, parent, sprite, area, {0, 0}, {0, 0}, color);
  image->SetType(engine::Image::Type::Filled);
  image->SetFillMethod(engine::Image::FillMethod::Horizontal);
  image->SetFillOrigin(engine::Image::kOriginLeft);
  return image;
}

}  // namespace

HealthBarLayout BaseHealthBar(bool playerSide) {
  return {.position = kBaseBarPos,
          .size = kBaseBarSize,
          .fill = playerSide ? kPlayerHealthFill : kEnemyHealthFill,
          .sideMark = playerSide ? kPlayerSideMark : kEnemySideMark,
          .textSize = kBaseBarTextSize,
          .showFullHealth = true,
          .initOnBattleStart = true};
}

// The gap is measured to the bar's centre: for a unit 150 high the centre is at 164 and the bar
// covers 158 to 170. Text size and both flags keep their defaults, so there is no number and no
// start with the battle.
HealthBarLayout UnitHealthBar(bool playerSide, float height) {
  return {.position = {0, height + kUnitBarGap},
          .size = kUnitBarSize,
          .fill = playerSide ? kPlayerHealthFill : kEnemyHealthFill,
          .sideMark = playerSide ? kPlayerSideMark : kEnemySideMark};
}

HealthBarView* BuildHealthBar(const std::string& name, engine::Transform* parent,
                              HealthController* health, const HealthBarLayout& layout) {
  // The root holds the view and the position; what is drawn goes under the slider below.
  engine::RectTransform* root = MakeRect(name, parent, kCentre, layout.position, layout.size);
  auto* view = root->gameObject()->AddComponent<HealthBarView>();
  view->healthController = health;
  view->ShowFullHealth = layout.showFullHealth;
  view->InitOnBattleStart = layout.initOnBattleStart;

  // A child, so that hiding the bar leaves the view running.
  engine::RectTransform* slider = MakeRect("_Slider", root, kStretch, {0, 0}, {0, 0});
  view->slider = slider->gameObject();
  MakeDecoration("_Background", slider, "art/ui/health_bar_bg.svg", kStretch, {0, 0}, {0, 0});
  engine::Image* trail = Fill("_Trail", slider, "", kTrailArea, kTrailColor);
  // Nothing lost yet.
  trail->SetFillAmount(0);
  view->animationImage = trail;
  view->fillImage = Fill("_Fill", slider, layout.fill);
  // At the bar's left end, a little larger than the bar is high.
  const float mark = layout.size.y * kSideMarkScale;
  // Centred 0.3 of its size left of the bar's end, so most of the mark stands outside: on a base
  // bar it reaches from -38.4 to 9.6 and covers little of the fill.
  engine::Image* sideMark = MakeDecoration("_SideMark", slider, layout.sideMark, kLeftMiddle,
                                           {-mark * 0.3f, 0}, {mark, mark});
  view->sideMarkImage = sideMark;
  // Without a number healthTxt is left unset, as on a unit's bar, so code that uses it has to
  // allow for that.
  if (layout.textSize > 0) {
    engine::Text* text =
        MakeText(name + "Text", slider, "", layout.textSize, kStretch, {0, 0}, {0, 0});
    text->SetOutline(kOutline, 2);
    view->healthTxt = text;
  }
  return view;
}

CoinsCollectedView* BuildCoinsCollectedLabel(const std::string& name, engine::Transform* parent,
                                             glm::vec2 position) {
  engine::RectTransform* root = MakeRect(name, parent, kCentre, position, kPurseSize);
  auto* view = root->gameObject()->AddComponent<CoinsCollectedView>();
  MakeDecoration("_Coin", root, "art/ui/icon_coin.svg", kCentre, kPurseIconPos, kPurseIconSize);
  // Left-aligned, so a growing count extends to the right while its first digit stays beside the
  // icon. The "0" stands until the view writes a count.
  engine::Text* label = MakeText(name + "Count", root, "0", kPurseFontSize, kCentre, kPurseLabelPos,
                                 kPurseLabelSize, glm::vec4(1.0f), engine::TextAnchor::MiddleLeft);
  label->SetOutline(kOutline, 3);
  view->coinsLabel = label;
  return view;
}

}  // namespace game
