/*
 * Runs one repeat routine per press; release and deactivation both stop it through EndPress, which
 * restores the starting interval.
 */
#include "game/progression/button_press_tracker.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"

namespace game {

void ButtonPressTracker::OnPointerDown(const engine::PointerEventData& /*event*/) {
  if (const auto* button = GetComponent<engine::Button>(); button && !button->IsInteractable())
    return;
  // A second press without a release replaces the running routine, so two never raise the action
  // side by side.
  StopRoutine(repeat_);
  isPressed_ = true;
  holdRaised_ = false;
  repeat_ = StartRoutine(RepeatRoutine());
}

void ButtonPressTracker::OnPointerUp(const engine::PointerEventData& /*event*/) {
  EndPress();
}

void ButtonPressTracker::OnDisable() {
  EndPress();
}

// Leaves holdRaised_ set, so a click handled after the release can still tell a hold from a tap.
void ButtonPressTracker::EndPress() {
  isPressed_ = false;
  StopRoutine(repeat_);
  repeat_ = {};
  interval_ = kStartInterval;
}

engine::Routine ButtonPressTracker::RepeatRoutine() {
  co_await engine::Wait(kHoldDelay);
  while (isPressed_) {
    co_await engine::Wait(interval_);
    holdRaised_ = true;
    onHoldAction_.Invoke();
    interval_ = std::max(minInterval, interval_ * 0.5f);
  }
}

}  // namespace game
