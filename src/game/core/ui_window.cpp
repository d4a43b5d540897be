/*
 * Opens and closes windows with a scale animation and keeps a shared list of pop-ups in opening
 * order. OnEnable registers and numbers a window, however it was activated, and the two queries
 * read that list. Show and Hide first finish any running animation, then start their own, whose
 * end step puts the resting scale back.
 */
#include "game/core/ui_window.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "game/core/helper.h"

namespace game {

std::vector<UIWindow*> UIWindow::OpenPopUps() {
  // Only destroyed windows leave the list; hidden ones stay registered and are skipped below.
  std::erase_if(popUps_, [](const engine::Ref<UIWindow>& window) { return !window; });
  std::vector<UIWindow*> open;
  for (const auto& window : popUps_)
    if (window->gameObject()->activeInHierarchy()) open.push_back(window.Get());
  std::sort(open.begin(), open.end(),
            [](const UIWindow* a, const UIWindow* b) { return a->openedAt_ > b->openedAt_; });
  return open;
}

std::vector<UIWindow*> UIWindow::OpenWithEscape() {
  std::vector<UIWindow*> open = OpenPopUps();
  std::erase_if(open, [](const UIWindow* window) { return !window->escapeBtn; });
  return open;
}

void UIWindow::OnEnable() {
  // The shared counter gives each opening its own number, so the newest-first sort has no ties
  // between windows that have opened.
  openedAt_ = ++openings_;
  if (!escapeBtn && !popUp) return;
  const bool known =
      std::any_of(popUps_.begin(), popUps_.end(),
                  [this](const engine::Ref<UIWindow>& window) { return window.Get() == this; });
  if (!known) popUps_.emplace_back(this);
}

void UIWindow::Show(bool animated, std::function<void()> onComplete) {
  if (!animated) {
    TakePresses(true);
    gameObject()->SetActive(true);
    return;
  }
  // The end step of an interrupted animation restores the scale, so this must come before the
  // scale is read. Otherwise a window resting at 1 and caught at 0.4 would keep 0.4 as its resting
  // size.
  FinishAnimation();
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
  // While it shrinks, its backdrop still covers what the player sees again: a press there is
  // meant for that.
  TakePresses(false);
  Animate(resting, glm::vec3(0.0f), [this, resting, onComplete = std::move(onComplete)] {
    transform()->SetLocalScale(resting);
    TakePresses(true);
    gameObject()->SetActive(false);
    if (onComplete) onComplete();
  });
}

void UIWindow::TakePresses(bool take) {
  auto* group = GetComponent<engine::CanvasGroup>();
  // Without a canvas group there is no earlier setting to give back, so none is added just to take
  // presses.
  if (!group && take) return;
  if (!group) group = gameObject()->AddComponent<engine::CanvasGroup>();
  if (!take) {
    pressesBeforeClose_ = group->blocksRaycasts();
    group->SetBlocksRaycasts(false);
  } else if (pressesBeforeClose_) {
    // Restored once and then forgotten, so a later call with nothing remembered leaves the group's
    // setting alone.
    group->SetBlocksRaycasts(*pressesBeforeClose_);
    pressesBeforeClose_.reset();
  }
}

void UIWindow::FinishAnimation() {
  if (animation_.IsActive()) animation_.Complete(true);
}

void UIWindow::Animate(const glm::vec3& from, const glm::vec3& to, std::function<void()> end) {
  // The tween is given only its target, so the starting scale has to be set first.
  transform()->SetLocalScale(from);
  animation_ = engine::Tweens::Scale(transform(), to, Helper::WindowsAnimDuration);
  animation_.SetEase(engine::Ease::Flash).SetUpdate(true).OnComplete(std::move(end));
}

}  // namespace game
