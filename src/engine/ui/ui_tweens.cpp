/*
 * Builds tweens from a getter, a setter, an end value and a duration. The getter and setter hold a
 * Ref to the component instead of a raw pointer, so a tween that outlives its component does
 * nothing to it. Float properties share FloatTween, and DOAnchorPos repeats the pattern for a
 * vec2.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/core/ref.h"
#include "engine/render/graphic.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

// A float property of target, read and written only while the target lives.
template <typename T, typename Get, typename Set>
Tween FloatTween(T* target, Get get, Set set, float end, float duration) {
  // Captured by value in both lambdas, since they run after this function has returned. Once the
  // target is gone, the getter gives 0 and the setter does nothing.
  Ref<T> ref(target);
  return Tweens::To([ref, get]() { return ref ? get(*ref) : 0.0f; },
                    [ref, set](float value) {
                      if (ref) set(*ref, value);
                    },
                    end, duration)
      .SetTarget(target);
}

}  // namespace

Tween DOFade(CanvasGroup* group, float endAlpha, float duration) {
  return FloatTween(
      group, [](CanvasGroup& g) { return g.alpha(); },
      [](CanvasGroup& g, float a) { g.SetAlpha(a); }, endAlpha, duration);
}

// Goes through the graphic's alpha alone, so a colour change made during the fade isn't
// overwritten.
Tween DOFade(Graphic* graphic, float endAlpha, float duration) {
  return FloatTween(
      graphic, [](Graphic& g) { return g.alpha(); }, [](Graphic& g, float a) { g.SetAlpha(a); },
      endAlpha, duration);
}

Tween DOFillAmount(Image* image, float endAmount, float duration) {
  return FloatTween(
      image, [](Image& i) { return i.fillAmount(); },
      [](Image& i, float amount) { i.SetFillAmount(amount); }, endAmount, duration);
}

// Animates anchoredPosition, not localPosition, so the end position is relative to the anchor
// reference point.
Tween DOAnchorPos(RectTransform* rect, glm::vec2 endPosition, float duration) {
  Ref<RectTransform> ref(rect);
  return Tweens::To([ref]() { return ref ? ref->anchoredPosition() : glm::vec2(0); },
                    [ref](glm::vec2 position) {
                      if (ref) ref->SetAnchoredPosition(position);
                    },
                    endPosition, duration)
      .SetTarget(rect);
}

}  // namespace engine
