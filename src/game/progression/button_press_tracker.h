#pragma once

#include "engine/core/event.h"
#include "engine/routine/routine.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/pointer_handlers.h"

namespace game {

// Sits on an upgrade button and repeats an action while the pointer holds the button, faster and
// faster: held from time 0 it raises OnHoldAction at 0.8 s, then after 0.25 s, 0.125 s, 0.0625 s
// and every minInterval after that. All waits are in scaled game time.
class ButtonPressTracker : public engine::Behaviour,
                           public engine::IPointerDownHandler,
                           public engine::IPointerUpHandler {
 public:
  // Scaled seconds between the press and the first wait for interval.
  static constexpr float kHoldDelay = 0.3f;
  // The interval of a fresh press; each raise halves it down to minInterval.
  static constexpr float kStartInterval = 0.5f;

  float minInterval = 0.05f;

  // Subscribers keep the Subscription as a member.
  engine::Event<>& OnHoldAction() { return onHoldAction_; }

  bool isPressed() const { return isPressed_; }
  float interval() const { return interval_; }
  // The press in progress, or the last one once released, raised OnHoldAction at least once. A
  // click at the end of such a press is the end of a hold, not a tap.
  bool HoldRaisedThisPress() const { return holdRaised_; }

  // Ignored while a Button on the same object is not interactable.
  void OnPointerDown(const engine::PointerEventData& event) override;
  // Stops the repeat at once: no action is raised after the release.
  void OnPointerUp(const engine::PointerEventData& event) override;

 protected:
  // Deactivation ends the routine; the press ends with it.
  void OnDisable() override;

 private:
  engine::Routine RepeatRoutine();
  void EndPress();

  engine::Event<> onHoldAction_;
  engine::RoutineHandle repeat_;
  float interval_ = kStartInterval;
  bool isPressed_ = false;
  bool holdRaised_ = false;
};

}  // namespace game
