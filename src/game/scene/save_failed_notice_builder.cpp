#include "game/scene/save_failed_notice_builder.h"

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/scene/widget_factory.h"
#include "game/ui/save_failed_notice.h"

namespace game {

namespace {
// Above the loading screen, so a failure while it shows is seen too.
constexpr int kNoticeOrder = 950;
// Opaque, so the header's figures behind it do not show through the text.
const glm::vec4 kPanelColor{0.35f, 0.05f, 0.05f, 1.0f};
const glm::vec4 kTextColor{1.0f, 0.92f, 0.85f, 1.0f};
}  // namespace

void BuildSaveFailedNotice() {
  using namespace widgets;
  engine::Canvas* canvas = MakeCanvas("SaveFailedCanvas", kNoticeOrder);
  // Tall enough for the longest reason on two lines.
  engine::Image* panel = MakeDecoration("_SaveFailedPanel", canvas->transform(), "", kTop, {0, -14},
                                        {1240, 124}, kPanelColor);
  engine::Text* label = MakeText("SaveFailedNotice", panel->transform(), "", 36, kStretch, {0, 0},
                                 {-40, 0}, kTextColor);
  label->SetRaycastTarget(false);
  auto* notice = canvas->gameObject()->AddComponent<SaveFailedNotice>();
  notice->panel = panel->gameObject();
  notice->label = label;
}

}  // namespace game
