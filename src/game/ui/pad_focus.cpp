/*
 * Update passes the frame's controller presses to Handle, which taps the focused button, forwards
 * to the key map or moves the focus. Move gathers the buttons that can be tapped at that moment
 * and picks the cheapest one in the pressed direction. The focus is kept between frames but can
 * become unreachable at any time, so both Move and LateUpdate test it again before using it.
 */
#include "game/ui/pad_focus.h"

#include <limits>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/key_map.h"

namespace game {

namespace {

using engine::PadButton;

// Room around the focused button, in canvas units.
constexpr float kFrameMargin = 12;
// A button off to the side counts this much more than one straight ahead.
constexpr float kSidewaysCost = 2;

glm::vec2 CentreOf(const engine::Button& button) {
  const auto* rect = static_cast<const engine::RectTransform*>(button.transform());
  return rect->worldRect().min() + rect->worldRect().size() * 0.5f;
}

// Every button a tap could press now, in both loaded scenes.
std::vector<engine::Button*> Reachable() {
  std::vector<engine::Button*> found;
  for (engine::Scene* scene :
       {engine::SceneManager::GetActiveScene(), engine::SceneManager::PersistentScene()}) {
    if (!scene) continue;
    for (const auto& root : scene->rootObjects()) {
      std::vector<engine::Button*> buttons;
      root->GetComponentsInChildren(buttons);
      // The hit test drops buttons that are covered or otherwise out of reach, so focus cannot
      // land under an open window.
      for (engine::Button* button : buttons)
        if (engine::EventSystem::ReachableByTap(button)) found.push_back(button);
    }
  }
  return found;
}

// Canvas units go up the screen: "up" is +y.
glm::vec2 Heading(PadButton direction) {
  switch (direction) {
    case PadButton::Up:
      return {0, 1};
    case PadButton::Down:
      return {0, -1};
    case PadButton::Left:
      return {-1, 0};
    // Right, and anything else that Handle passes on to Move.
    default:
      return {1, 0};
  }
}

}  // namespace

void PadFocus::Update() {
  for (PadButton button : engine::Gamepad::framePresses()) Handle(button);
}

void PadFocus::Handle(PadButton button) {
  switch (button) {
    case PadButton::A:
      engine::EventSystem::PressAsTap(focused_.Get());
      break;
    case PadButton::B:
      if (keys) keys->Handle({engine::Key::Escape});
      break;
    case PadButton::Start:
      if (keys) keys->Handle({engine::Key::P});
      break;
    default:
      Move(button);
      break;
  }
}

void PadFocus::Move(PadButton direction) {
  const std::vector<engine::Button*> candidates = Reachable();
  if (candidates.empty()) return;
  // The first direction press only places the focus and does not also move it.
  if (!engine::EventSystem::ReachableByTap(focused_.Get())) {
    // Nothing in focus yet (or it went): start from the first button there is.
    focused_ = candidates.front();
    return;
  }
  const glm::vec2 from = CentreOf(*focused_);
  const glm::vec2 heading = Heading(direction);
  engine::Button* best = nullptr;
  float bestCost = std::numeric_limits<float>::max();
  for (engine::Button* candidate : candidates) {
    if (candidate == focused_.Get()) continue;
    const glm::vec2 offset = CentreOf(*candidate) - from;
    const float ahead = glm::dot(offset, heading);
    // Buttons behind or exactly level with the focused one are no candidates for this direction.
    if (ahead <= 0) continue;
    const float sideways = std::abs(glm::dot(offset, glm::vec2(heading.y, -heading.x)));
    // Heading right, a button offset by (100, 30) costs 100 + 2 * 30 = 160, so one at (120, 0)
    // wins with 120 although it lies farther ahead. On equal costs the one found first stays.
    if (const float cost = ahead + kSidewaysCost * sideways; cost < bestCost) {
      best = candidate;
      bestCost = cost;
    }
  }
  if (best) focused_ = best;
}

void PadFocus::LateUpdate() {
  if (!frame) return;
  engine::Button* button = focused_.Get();
  const bool shown = engine::EventSystem::ReachableByTap(button);
  // A covered button loses its frame but keeps the focus, so the frame returns once the button can
  // be tapped again.
  frame->gameObject()->SetActive(shown);
  if (!shown) return;
  const auto* rect = static_cast<const engine::RectTransform*>(button->transform());
  const engine::Rect area = rect->worldRect();
  frame->SetAnchoredPosition(area.min() - glm::vec2(kFrameMargin));
  // The margin counts on both sides: a button 100 wide gets a frame 124 wide.
  frame->SetSizeDelta(area.size() + glm::vec2(2 * kFrameMargin));
}

}  // namespace game
