#pragma once

#include "engine/core/ref.h"
#include "engine/input/gamepad.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace game {

class KeyMap;

// Play with a game controller: the d-pad or stick moves a visible focus between the buttons a
// tap could press now (to the nearest one that way), A presses the focused button as a tap
// would, B backs out as Escape does and Start pauses and resumes as P does.
class PadFocus : public engine::Behaviour {
 public:
  // The frame drawn around the focused button, on a canvas above the interface.
  engine::Ref<engine::RectTransform> frame;
  engine::Ref<KeyMap> keys;

  void Handle(engine::PadButton button);
  engine::Button* focused() const { return focused_.Get(); }

 protected:
  void Update() override;
  void LateUpdate() override;

 private:
  void Move(engine::PadButton direction);

  engine::Ref<engine::Button> focused_;
};

}  // namespace game
