/*
 * Builds a hidden frame of four bars and the AgeAdviceWay component that is handed it, along with
 * the menu's two tab windows and the rects of the buttons the way can lead to. The frame starts
 * without a size, and its bars are anchored to its edges, so they follow any size it is given.
 */
#include "game/scene/age_advice_way_builder.h"

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/scene/menu_builder.h"
#include "game/scene/widget_factory.h"
#include "game/ui/age_advice_way.h"
#include "game/ui/tabs_window.h"

namespace game {

namespace {

using namespace widgets;

constexpr float kThickness = 14.0f;
// The advice's own warm yellow, brighter, so it reads as the same message.
const glm::vec4 kFrameColour{1.0f, 0.84f, 0.2f, 1.0f};

// A missing button gives a null rect, which is passed on to the component as it is.
engine::RectTransform* RectOf(engine::Button* button) {
  return button ? static_cast<engine::RectTransform*>(button->transform()) : nullptr;
}

// One side of the frame: a plain bar along an edge of its parent.
void Side(const char* name, engine::Transform* frame, const Anchor& anchor, glm::vec2 size) {
  engine::RectTransform* bar = MakeRect(name, frame, anchor, {0, 0}, size);
  auto* image = bar->gameObject()->AddComponent<engine::Image>();
  image->SetColor(kFrameColour);
  image->SetRaycastTarget(false);
}

}  // namespace

void BuildAgeAdviceWay(const Menu& menu, engine::Button* evolveButton) {
  // The component lives on a separate object because the frame is switched off below; on the frame
  // itself it would be switched off too.
  engine::GameObject* holder = engine::GameObject::Create("_AgeAdviceWayHolder", menu.root);
  auto* way = holder->AddComponent<AgeAdviceWay>();
  engine::RectTransform* frame = MakeRect("AgeAdviceWay", menu.root, kCentre, {0, 0}, {0, 0});
  auto* group = frame->gameObject()->AddComponent<engine::CanvasGroup>();
  group->SetBlocksRaycasts(false);
  // The anchors span the frame's full width, so the bar's own size adds 0 to the width and gives a
  // height of 14.
  Side("_AgeAdviceWayTop", frame, {{0, 1}, {1, 1}, {0.5f, 1}}, {0, kThickness});
  Side("_AgeAdviceWayBottom", frame, {{0, 0}, {1, 0}, {0.5f, 0}}, {0, kThickness});
  Side("_AgeAdviceWayLeft", frame, {{0, 0}, {0, 1}, {0, 0.5f}}, {kThickness, 0});
  Side("_AgeAdviceWayRight", frame, {{1, 0}, {1, 1}, {1, 0.5f}}, {kThickness, 0});
  frame->gameObject()->SetActive(false);
  way->frame = frame;
  way->frameGroup = group;
  way->menuTabs = menu.mainTabs;
  way->upgradeTabs = menu.upgradeTabs;
  way->evolveButton = RectOf(evolveButton);
  way->earlierLocation = RectOf(menu.switchToPrevLvlBtn);
}

}  // namespace game
