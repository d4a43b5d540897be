/*
 * Animates a window's scale between zero and its resting size, switching its object on before
 * opening and off after closing. Both directions first finish a running animation, so the window
 * is back at its resting size when the next one starts.
 */
#include "game/ui/ui_window.h"

#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"
#include "game/core/helper.h"

namespace game {

void UIWindow::Show(bool animated, std::function<void()> onComplete) {
  if (!animated) {
    gameObject()->SetActive(true);
    return;
  }
  FinishAnimation();
  // Read after FinishAnimation: a window caught closing at scale 0.4 would otherwise take 0.4 as
  // its full size.
  const glm::vec3 resting = transform()->localScale();
  gameObject()->SetActive(true);
  Animate(glm::vec3(0.0f), resting, [this, resting, onComplete = std::move(onComplete)] {
    transform()->SetLocalScale(resting);
    if (onComplete) onComplete();
  });
}

void UIWindow::Hide(bool animated, std::function<void()> onComplete) {
  if (!animated) {
    gameObject()->SetActive(false);
    return;
  }
  FinishAnimation();
  const glm::vec3 resting = transform()->localScale();
  Animate(resting, glm::vec3(0.0f), [this, resting, onComplete = std::move(onComplete)] {
    // Restored on the hidden window so that the next Show does not read zero as the resting scale.
    transform()->SetLocalScale(resting);
    gameObject()->SetActive(false);
    if (onComplete) onComplete();
  });
}

void UIWindow::FinishAnimation() {
  if (animation_.IsActive()) animation_.Complete(true);
}

void UIWindow::Animate(const glm::vec3& from, const glm::vec3& to, std::function<void()> end) {
  transform()->SetLocalScale(from);
  animation_ = engine::Tweens::Scale(transform(), to, Helper::WindowsAnimDuration);
  animation_.SetEase(engine::Ease::Flash).SetUpdate(true).OnComplete(std::move(end));
}

}  // namespace game
