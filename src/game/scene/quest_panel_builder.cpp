/*
 * Builds the quest panel as a single button whose own image is the background, with the icon,
 * texts and progress bar as its children. QuestView sits on the same object, and each widget it
 * drives is stored in its fields here. Positions inside the panel are written in sprite pixels and
 * pass through At and kScale. The scene must already hold its quests manager when this runs, or
 * the tutorial finger is handed to nobody.
 */
#include "game/scene/quest_panel_builder.h"

#include <string>

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/config_loader.h"
#include "game/core/core_scriptable.h"
#include "game/core/game_config.h"
#include "game/progression/quests_manager.h"
#include "game/scene/widget_factory.h"
#include "game/ui/quest_view.h"

namespace game {

namespace {

using namespace widgets;

constexpr Anchor kBottomLeft{{0, 0}, {0, 0}, {0, 0}};
// The pivot is the bottom left corner and the anchor the panel's top left, so a positive y offset
// lifts the widget clear of the panel.
constexpr Anchor kAboveTopLeft{{0, 1}, {0, 1}, {0, 0}};
constexpr Anchor kAboveTop{{0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}};

// The panel sprite is drawn 700 x 160; the layout below is in its pixels, from its top left.
constexpr glm::vec2 kSpriteSize{700, 160};
// Shrinks the whole layout together: the panel comes out at 630 x 144 units. A size or position
// that skips this factor no longer lines up with the sprite.
constexpr float kScale = 0.9f;
constexpr glm::vec2 kPanelPos{24, 30};

constexpr glm::vec2 kIconPos{22, 24};
constexpr glm::vec2 kIconSize{108, 108};
constexpr glm::vec2 kTitlePos{150, 22};
constexpr glm::vec2 kTitleSize{364, 64};
// Columns from left to right in sprite pixels: the bar runs from 154 to 506, the reward icon from
// 528 to 598 and the amount from 596 to 680, inside the 700 of the sprite. Widening one means
// moving the next.
constexpr glm::vec2 kBarPos{154, 96};
constexpr glm::vec2 kBarSize{352, 40};
constexpr glm::vec2 kRewardIconPos{528, 44};
constexpr glm::vec2 kRewardIconSize{70, 70};
constexpr glm::vec2 kRewardPos{596, 36};
constexpr glm::vec2 kRewardSize{84, 86};

// The offsets and sizes from here on are used as they are, without kScale, because these widgets
// stand outside the sprite. The daily count ends at x 276 and the ad hint begins at 280.
constexpr glm::vec2 kDailyPos{16, 4};
constexpr glm::vec2 kDailySize{260, 52};
// Beside the daily count, over the panel's top edge.
constexpr glm::vec2 kAdHintPos{280, 4};
constexpr glm::vec2 kAdHintSize{380, 56};
const glm::vec4 kAdHintColor{1.0f, 0.9f, 0.55f, 1.0f};
constexpr glm::vec2 kFingerSize{110, 110};
constexpr float kFingerLift = 90;

const glm::vec4 kDark{0.17f, 0.12f, 0.13f, 1.0f};
const glm::vec4 kLight{1.0f, 0.95f, 0.82f, 1.0f};

// Turns a sprite position, measured down from the top left, into an offset where y grows upwards.
// The icon's {22, 24} becomes {19.8, -21.6}.
glm::vec2 At(glm::vec2 spritePos) {
  return {spritePos.x * kScale, -spritePos.y * kScale};
}

// Takes sprite pixels for both position and size and scales them here, so callers must not scale
// them first.
engine::Image* Decoration(const std::string& name, engine::Transform* parent,
                          const std::string& sprite, glm::vec2 spritePos, glm::vec2 spriteSize) {
  return MakeDecoration(name, parent, sprite, kTopLeft, At(spritePos), spriteSize * kScale);
}

engine::Text* Label(const std::string& name, engine::Transform* parent, int fontSize,
                    glm::vec2 spritePos, glm::vec2 spriteSize, glm::vec4 color,
                    engine::TextAnchor alignment) {
  return MakeText(name, parent, "", fontSize, kTopLeft, At(spritePos), spriteSize * kScale, color,
                  alignment);
}

// The backing, the fill and the text share one rectangle and are created in that order, so each is
// drawn over the one before. The fill and the text go to the view.
void AddProgressBar(engine::Transform* panel, QuestView& view) {
  Decoration("_QuestBarBack", panel, "art/ui/health_bar_bg.svg", kBarPos, kBarSize);
  engine::Image* fill =
      Decoration("_QuestBarFill", panel, "art/ui/health_bar_fill_green.svg", kBarPos, kBarSize);
  // Cut off from the right by the fill amount instead of being resized, so the sprite's shape is
  // not squeezed. It starts empty.
  fill->SetType(engine::Image::Type::Filled);
  fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
  fill->SetFillOrigin(engine::Image::kOriginLeft);
  fill->SetFillAmount(0);
  view.progressFill = fill;
  engine::Text* progress = Label("QuestProgress", panel, 28, kBarPos, kBarSize, kLight,
                                 engine::TextAnchor::MiddleCenter);
  progress->SetOutline(kDark, 3);
  // Shrunk to fit the longer text shown while no ad can be watched.
  progress->SetWrap(false);
  progress->SetBestFit(true, 16, 28);
  view.progressTxt = progress;
}

// The scene being built: its managers have not registered yet (they wake once it is complete).
QuestsManager* SceneQuestsManager() {
  // Searches root by root and takes the first match. Without a match the result is null, which the
  // caller has to expect.
  for (const auto& root : engine::SceneManager::GetActiveScene()->rootObjects())
    if (auto* quests = root->GetComponentInChildren<QuestsManager>()) return quests;
  return nullptr;
}

// The finger's centre is 90 above the panel's top edge and the finger is 110 tall, which leaves a
// gap of 35 below it. It starts hidden.
engine::GameObject* MakeFinger(engine::Transform* panel) {
  engine::Image* finger = MakeDecoration("_QuestFinger", panel, "art/ui/finger.svg", kAboveTop,
                                         {0, kFingerLift}, kFingerSize);
  // Pointing down at the panel; the pivot is its centre, so the half turn keeps it in place.
  finger->transform()->SetLocalEulerAngles({0, 0, 180});
  finger->gameObject()->SetActive(false);
  return finger->gameObject();
}

}  // namespace

QuestView* BuildQuestPanel(engine::Transform* battlePanel) {
  const CoreScriptable& core = CurrentConfig().core;
  engine::Button* button = MakeButton("QuestPanel", battlePanel, core.QuestNotReadySprite, "",
                                      kBottomLeft, kPanelPos, kSpriteSize * kScale);
  engine::Transform* panel = button->transform();
  auto* view = button->gameObject()->AddComponent<QuestView>();
  view->actionBtn = button;
  // The button's image doubles as the panel background, starting with the sprite for a quest that
  // is not ready.
  view->BGImage = button->GetComponent<engine::Image>();
  view->canvasGroup = button->gameObject()->AddComponent<engine::CanvasGroup>();

  // Created without a sprite. Preserving the aspect keeps an icon that is not square undistorted
  // inside the square box.
  view->iconImage = Decoration("_QuestIcon", panel, "", kIconPos, kIconSize);
  view->iconImage->SetPreserveAspect(true);
  view->questLabelTxt =
      Label("QuestTitle", panel, 32, kTitlePos, kTitleSize, kDark, engine::TextAnchor::MiddleLeft);
  // One line, shrunk to fit: unit names and coin goals make some quests' texts long.
  view->questLabelTxt->SetWrap(false);
  view->questLabelTxt->SetBestFit(true, 18, 32);
  AddProgressBar(panel, *view);
  Decoration("_QuestRewardIcon", panel, "art/ui/icon_crystal.svg", kRewardIconPos, kRewardIconSize);
  view->rewardTxt = Label("QuestReward", panel, 36, kRewardPos, kRewardSize, kDark,
                          engine::TextAnchor::MiddleCenter);
  // An amount never breaks across lines: glyph widths grow faster than the box at some sizes.
  FitAmount(view->rewardTxt.Get());

  // Made with MakeText directly because Label would anchor it inside the panel and scale its
  // numbers.
  engine::Text* daily = MakeText("QuestDaily", panel, "", 34, kAboveTopLeft, kDailyPos, kDailySize,
                                 kLight, engine::TextAnchor::MiddleLeft);
  daily->SetOutline(kDark, 3);
  view->dailyProgressLabelTxt = daily;
  engine::Text* adHint = MakeText("QuestAdHint", panel, "", 24, kAboveTopLeft, kAdHintPos,
                                  kAdHintSize, kAdHintColor, engine::TextAnchor::MiddleLeft);
  adHint->SetWrap(true);
  adHint->SetOutline(kDark, 2);
  adHint->gameObject()->SetActive(false);
  view->adHintTxt = adHint;

  engine::GameObject* finger = MakeFinger(panel);
  // Without a quests manager the panel is still complete, and the finger simply stays hidden.
  if (QuestsManager* quests = SceneQuestsManager()) quests->tutorialFinger = finger;
  return view;
}

}  // namespace game
