#pragma once

#include <functional>
#include <optional>

#include <glm/glm.hpp>

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

namespace game {

// Base of every pop-up window, tab bar and panel: shows and hides with a short scale animation
// that runs in real time, so it plays while the game is paused.
class UIWindow : public engine::Behaviour {
 public:
  // animated false: (de)activates at once. onComplete runs when the animation ends.
  void Show(bool animated, std::function<void()> onComplete = {});
  void Hide(bool animated, std::function<void()> onComplete = {});

 protected:
  void OnDestroy() override { FinishAnimation(); }

 private:
  // Completes a running animation together with its end step.
  void FinishAnimation();
  // A closing window lets presses through to what lies under it; taking them again restores what
  // the window's canvas group said before it began to close.
  void TakePresses(bool take);
  void Animate(const glm::vec3& from, const glm::vec3& to, std::function<void()> end);

  engine::Tween animation_;
  std::optional<bool> pressesBeforeClose_;
};

}  // namespace game
