/*
 * Builds two yes-or-no questions and a celebration window on one shared canvas. MakeWindow creates
 * what they have in common and leaves each window inactive; BuildConfirm and BuildCelebration then
 * add the buttons and unit slots and store the widgets in the window's fields. The message texts
 * start empty, so whoever opens a window has to supply the line.
 */
#include "game/scene/confirm_windows_builder.h"

#include <string>

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/scene/widget_factory.h"
#include "game/ui/confirm_window.h"
#include "game/ui/evolve_celebration.h"

namespace game {

namespace {

using namespace widgets;

constexpr int kConfirmOrder = 520;
const glm::vec4 kDim{0, 0, 0, 0.55f};
const glm::vec4 kTitle{1.0f, 0.95f, 0.82f, 1.0f};
const glm::vec4 kBody{0.24f, 0.17f, 0.1f, 1.0f};
const glm::vec2 kPanelSize{860, 560};
const glm::vec2 kButton{340, 110};
const glm::vec2 kUnitSlot{150, 150};
constexpr int kUnitSlots = 4;

// A hidden window: a dimmed backdrop that takes every press, a panel, its title and its line.
template <typename Window>
Window* MakeWindow(engine::Transform* canvas, const std::string& name, const std::string& title,
                   engine::Transform*& panel, engine::Text*& message) {
  // The root stretches over the canvas and carries the window component, so switching this one
  // object on or off shows or hides backdrop and panel together.
  engine::RectTransform* root = MakeRect(name, canvas, kStretch, {0, 0}, {0, 0});
  MakeImage("_" + name + "Backdrop", root, "", kStretch, {0, 0}, {0, 0}, kDim);
  panel = MakeImage("_" + name + "Panel", root, "art/ui/panel.svg", kCentre, {0, 0}, kPanelSize)
              ->transform();
  MakeText(name + "Title", panel, title, 54, kTop, {0, -22}, {760, 90}, kTitle)
      ->SetOutline({0.25f, 0.12f, 0.05f, 1}, 3);
  message = MakeText(name + "Message", panel, "", 40, kCentre, {0, 60}, {740, 200}, kBody);
  message->SetWrap(true);
  // Window has to be a component type with a popUp field. Callers go on filling in its fields
  // after the object is switched off below, which works because they merely store pointers and add
  // children.
  auto* window = root->gameObject()->AddComponent<Window>();
  window->popUp = true;
  root->gameObject()->SetActive(false);
  return window;
}

ConfirmWindow* BuildConfirm(engine::Transform* canvas, const std::string& name,
                            const std::string& title, const std::string& yes,
                            const std::string& no) {
  engine::Transform* panel = nullptr;
  engine::Text* message = nullptr;
  auto* window = MakeWindow<ConfirmWindow>(canvas, name, title, panel, message);
  window->messageTxt = message;
  // The buttons are centred 190 to either side and are 340 wide, so they stand 40 apart and end 70
  // short of the panel's edges.
  window->yesBtn =
      MakeButton(name + "Yes", panel, "art/ui/button_green.svg", yes, kBottom, {-190, 50}, kButton);
  window->noBtn =
      MakeButton(name + "No", panel, "art/ui/button_grey.svg", no, kBottom, {190, 50}, kButton);
  // Shares the refusing button, so backing out through escapeBtn gives the same answer as pressing
  // no and never confirms.
  window->escapeBtn = window->noBtn;
  window->guideBtn = window->yesBtn;
  return window;
}

EvolveCelebration* BuildCelebration(engine::Transform* canvas) {
  engine::Transform* panel = nullptr;
  engine::Text* message = nullptr;
  auto* window =
      MakeWindow<EvolveCelebration>(canvas, "EvolveCelebration", "A new age!", panel, message);
  window->ageTxt = message;
  // Raised from the common height of 60 to make room for the row of units, centred at -20. The
  // cast holds because the text was laid out with a RectTransform.
  static_cast<engine::RectTransform*>(message->transform())->SetAnchoredPosition({0, 130});
  for (int i = 0; i < kUnitSlots; ++i) {
    // Centres the row on the panel with 30 between slots: four slots of 150 land at -270, -90, 90
    // and 270. The slots are empty rectangles, stored from left to right.
    const float x = (static_cast<float>(i) - (kUnitSlots - 1) / 2.0f) * (kUnitSlot.x + 30);
    window->unitSlots.emplace_back(MakeRect("_EvolveCelebrationUnit" + std::to_string(i), panel,
                                            kCentre, {x, -20}, kUnitSlot));
  }
  window->closeBtn = MakeButton("EvolveCelebrationClose", panel, "art/ui/button_green.svg",
                                "Onward!", kBottom, {0, 50}, kButton);
  window->escapeBtn = window->closeBtn;
  return window;
}

}  // namespace

ConfirmWindows BuildConfirmWindows() {
  engine::Transform* canvas = MakeCanvas("ConfirmCanvas", kConfirmOrder)->transform();
  // The order has to follow the fields of ConfirmWindows. The first two have the same type, so
  // swapping them would still compile and ask the wrong question.
  return {BuildConfirm(canvas, "EvolveConfirm", "Evolve?", "Evolve", "Not yet"),
          BuildConfirm(canvas, "LeaveConfirm", "Leave battle?", "Leave", "Stay"),
          BuildCelebration(canvas)};
}

}  // namespace game
