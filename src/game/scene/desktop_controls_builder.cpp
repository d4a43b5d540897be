/*
 * Builds the keyboard and gamepad extras of the scene and ties them together. BuildDesktopControls
 * makes one canvas for the help window and the sound toast, a second, higher one for the pad's
 * focus frame, and a DesktopControls object whose components work with them. The window, the toast
 * and the frame start inactive, and the components are handed pointers to them. KeyMap and
 * BattlePauseGuard share the one help window, and PadFocus also gets the KeyMap.
 */
#include "game/scene/desktop_controls_builder.h"

#include <array>
#include <string>
#include <utility>

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/ui_window.h"
#include "game/scene/widget_factory.h"
#include "game/ui/battle_pause_guard.h"
#include "game/ui/key_map.h"
#include "game/ui/pad_focus.h"
#include "game/ui/toast.h"

namespace game {

namespace {

const glm::vec4 kToastColor{0.08f, 0.06f, 0.1f, 0.85f};

using namespace widgets;

// Above every pop-up: help is asked for over whatever is open; the pad's focus shows over all.
constexpr int kHelpOrder = 700;
constexpr int kPadFocusOrder = 800;
const glm::vec4 kFocusColor{1.0f, 0.86f, 0.2f, 1.0f};
constexpr float kFocusEdge = 8;
const glm::vec4 kDim{0, 0, 0, 0.6f};
const glm::vec4 kTitle{1.0f, 0.95f, 0.82f, 1.0f};
const glm::vec4 kBody{0.24f, 0.17f, 0.1f, 1.0f};
constexpr float kRowHeight = 50;

// Rows show in this order from the top. The count in the type has to follow the list, and so does
// the room in the panel, because BuildHelpWindow uses a fixed row height and does not scroll.
constexpr std::array<std::pair<const char*, const char*>, 9> kKeys{{
    {"Esc", "Close the top window, or pause"},
    {"1 - 9", "Send the unit cards, in order"},
    {"Space", "BATTLE, or Collect after a battle"},
    {"P", "Pause and resume the battle"},
    {"M", "Mute and unmute all sound"},
    {"F11, Alt+Enter", "Full screen on and off"},
    {"F1, ?", "This help"},
    {"Pad", "D-pad or stick: move, A: press"},
    {"Pad B, Start", "Back as Esc, pause as P"},
}};

UIWindow* BuildHelpWindow(engine::Transform* canvas) {
  engine::RectTransform* root = MakeRect("KeyHelp", canvas, kStretch, {0, 0}, {0, 0});
  MakeImage("KeyHelpBackdrop", root, "", kStretch, {0, 0}, {0, 0}, kDim);
  engine::Transform* panel =
      MakeImage("KeyHelpPanel", root, "art/ui/panel.svg", kCentre, {0, 0}, {1100, 760})
          ->transform();
  engine::Text* heading =
      MakeText("KeyHelpTitle", panel, "Keys", 54, kTop, {0, -22}, {700, 90}, kTitle);
  heading->SetOutline({0.25f, 0.12f, 0.05f, 1}, 3);
  // Heights are measured from the panel's middle: nine rows 50 apart run from 200 down to 200 - 8
  // * 50 = -200, which centres the list. A tenth row needs a start of 225 to stay centred.
  float y = 200;
  int row = 0;
  for (const auto& [key, effect] : kKeys) {
    const std::string name = "KeyHelpRow" + std::to_string(row++);
    // The key's box ends at -300 + 330 / 2 = -135 and the effect's starts at 215 - 640 / 2 = -105.
    // Keys align right and effects left, so each pair reads across a gutter of 30 units.
    MakeText(name + "Key", panel, key, 32, kCentre, {-300, y}, {330, kRowHeight}, kBody,
             engine::TextAnchor::MiddleRight);
    MakeText(name + "Effect", panel, effect, 32, kCentre, {215, y}, {640, kRowHeight}, kBody,
             engine::TextAnchor::MiddleLeft);
    y -= kRowHeight;
  }
  auto* window = root->gameObject()->AddComponent<UIWindow>();
  // On the panel's cream face, clear of its frame and of the last row.
  window->escapeBtn = MakeButton("KeyHelpClose", panel, "art/ui/button_orange.svg", "Close",
                                 kBottom, {0, 52}, {300, 90});
  window->escapeBtn->onClick.AddListener([window] { window->Hide(true); });
  root->gameObject()->SetActive(false);
  return window;
}

// Four edges around a hole, placed over the focused button by PadFocus.
engine::RectTransform* BuildFocusFrame() {
  engine::Transform* canvas = MakeCanvas("PadFocusCanvas", kPadFocusOrder)->transform();
  engine::RectTransform* frame =
      MakeRect("_PadFocusFrame", canvas, {{0, 0}, {0, 0}, {0, 0}}, {0, 0}, {0, 0});
  // Bottom, top, left and right. Each edge stretches along its side of the frame, and its pivot
  // lies on that same side, so the strip grows inwards and stays within the frame.
  const Anchor edges[] = {{{0, 0}, {1, 0}, {0.5f, 0}},
                          {{0, 1}, {1, 1}, {0.5f, 1}},
                          {{0, 0}, {0, 1}, {0, 0.5f}},
                          {{1, 0}, {1, 1}, {1, 0.5f}}};
  // Zero adds nothing to the stretched length: on a 300 by 100 frame the bottom strip is 300 by 8
  // and the left one 8 by 100. The loop pairs sizes with edges by index, so both arrays must keep
  // the same order and length.
  const glm::vec2 sizes[] = {{0, kFocusEdge}, {0, kFocusEdge}, {kFocusEdge, 0}, {kFocusEdge, 0}};
  for (size_t i = 0; i < std::size(edges); ++i)
    MakeDecoration("_PadFocusEdge", frame, "", edges[i], {0, 0}, sizes[i], kFocusColor);
  frame->gameObject()->SetActive(false);
  return frame;
}

// A dark rounded band low in the middle, above the battle's unit cards and the menu's button.
Toast* BuildSoundToast(engine::Transform* canvas) {
  engine::Image* panel =
      MakeDecoration("SoundToast", canvas, "", kCentre, {0, -140}, {420, 100}, kToastColor);
  engine::Text* label =
      MakeText("SoundToastText", panel->transform(), "", 44, kStretch, {0, 0}, {0, 0});
  // The label fills the panel, so as a raycast target it would take presses meant for what lies
  // under the toast.
  label->SetRaycastTarget(false);
  auto* toast = panel->gameObject()->AddComponent<Toast>();
  toast->panel = panel->gameObject();
  toast->label = label;
  panel->gameObject()->SetActive(false);
  return toast;
}

}  // namespace

void BuildDesktopControls() {
  engine::Transform* canvas = MakeCanvas("KeyHelpCanvas", kHelpOrder)->transform();
  engine::GameObject* controls = engine::GameObject::Create("DesktopControls");
  auto* keys = controls->AddComponent<KeyMap>();
  keys->helpWindow = BuildHelpWindow(canvas);
  keys->soundToast = BuildSoundToast(canvas);
  // The guard gets the same window as the KeyMap, so both look at one open or closed state. These
  // fields are set after AddComponent returns, so a component cannot use them while it is being
  // added.
  controls->AddComponent<BattlePauseGuard>()->helpWindow = keys->helpWindow;
  auto* pad = controls->AddComponent<PadFocus>();
  pad->keys = keys;
  pad->frame = BuildFocusFrame();
}

}  // namespace game
