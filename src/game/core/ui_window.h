#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

namespace engine {
class Button;
}

namespace game {

// Base of every pop-up window, tab bar and panel: shows and hides with a short scale animation
// that runs in real time, so it plays while the game is paused.
class UIWindow : public engine::Behaviour {
 public:
  // The button that backs out of the window (closes it), pressed by Escape and the pad's back
  // button; a window without one stays open for them. Set by the scene.
  engine::Ref<engine::Button> escapeBtn;
  // The window opens over the screen, unlike a tab bar or a panel. A window with an escape button
  // always does. Set by the scene.
  bool popUp = false;
  // What the tutorial's finger shows while the window stands over the step's target: the button
  // that moves the player on (collect, confirm). The escape button when unset. Set by the scene.
  engine::Ref<engine::Button> guideBtn;

  // Open windows that have an escape button, the most recently opened first.
  static std::vector<UIWindow*> OpenWithEscape();
  // Open pop-up windows, the most recently opened first.
  static std::vector<UIWindow*> OpenPopUps();

  // animated false: (de)activates at once. onComplete runs when the animation ends.
  void Show(bool animated, std::function<void()> onComplete = {});
  void Hide(bool animated, std::function<void()> onComplete = {});

 protected:
  void OnEnable() override;
  void OnDestroy() override { FinishAnimation(); }

 private:
  // Completes a running animation together with its end step.
  void FinishAnimation();
  // A closing window lets presses through to what lies under it; taking them again restores what
  // the window's canvas group said before it began to close.
  void TakePresses(bool take);
  void Animate(const glm::vec3& from, const glm::vec3& to, std::function<void()> end);

  engine::Tween animation_;
  // When the window last opened, in the order of openings.
  std::uint64_t openedAt_ = 0;
  static inline std::uint64_t openings_ = 0;
  // Every pop-up window that has opened, alive or not.
  static inline std::vector<engine::Ref<UIWindow>> popUps_;
  std::optional<bool> pressesBeforeClose_;
};

}  // namespace game
