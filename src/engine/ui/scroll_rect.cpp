/*
 * Turns drags, wheel steps and normalized positions into a target anchoredPosition for the
 * content, and sends each through MoveContentTo, the one place that moves it. That method measures
 * content and viewport with ComputeBounds, in the viewport's local space, and pulls the target
 * back until no gap shows. A drag keeps its starting state between OnBeginDrag and OnEndDrag.
 * LateUpdate repeats the clamp, so size changes are caught without an event.
 */
#include "engine/ui/scroll_rect.h"

#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

// Small slack so rounding never reads as a gap.
constexpr float kSlack = 0.001f;

glm::vec2 ViewportLocal(const RectTransform& viewport, glm::vec2 screen) {
  return glm::vec2(viewport.InverseTransformPoint(glm::vec3(Canvas::ScreenToCanvas(screen), 0)));
}

}  // namespace

void ScrollRect::SetContent(RectTransform* content) {
  content_ = content;
}

void ScrollRect::SetViewport(RectTransform* viewport) {
  viewport_ = viewport;
}

// Null when no viewport is set and the object's own transform is not a RectTransform, so callers
// check the result.
RectTransform* ScrollRect::viewport() const {
  if (RectTransform* set = viewport_.Get()) return set;
  return dynamic_cast<RectTransform*>(transform());
}

bool ScrollRect::clipping() const {
  RectTransform* view = viewport();
  return view && view->GetComponent<RectMask2D>();
}

void ScrollRect::SetClipping(bool clip) {
  RectTransform* view = viewport();
  // Stopping when the state already matches keeps a repeated call from adding a second mask or
  // destroying a missing one.
  if (!view || clip == clipping()) return;
  if (clip)
    view->gameObject()->AddComponent<RectMask2D>();
  else
    GameObject::Destroy(view->GetComponent<RectMask2D>());
}

// Needs both content and viewport, as neither is checked here. The corners go through world space,
// so the content's own scale or rotation is included in its bounds.
ScrollRect::Bounds ScrollRect::ComputeBounds() const {
  RectTransform* view = viewport();
  RectTransform* box = content();
  const Rect viewRect = view->rect();
  Bounds b{glm::vec2(INFINITY), glm::vec2(-INFINITY), viewRect.min(), viewRect.max()};
  for (const glm::vec3& corner : box->GetWorldCorners()) {
    const glm::vec2 local(view->InverseTransformPoint(corner));
    b.contentMin = glm::min(b.contentMin, local);
    b.contentMax = glm::max(b.contentMax, local);
  }
  // Content smaller than the view counts as view-sized, grown away from its pivot side.
  const glm::vec2 excess = (b.viewMax - b.viewMin) - (b.contentMax - b.contentMin);
  // With a view of 0..100, content at 20..80 and pivot 0, the excess of 40 goes to the max side,
  // giving 20..120. The clamp then aligns the content's left edge with the view's.
  for (int i = 0; i < 2; ++i) {
    if (excess[i] <= 0) continue;
    b.contentMin[i] -= excess[i] * box->pivot()[i];
    b.contentMax[i] += excess[i] * (1 - box->pivot()[i]);
  }
  return b;
}

void ScrollRect::MoveContentTo(glm::vec2 target) {
  RectTransform* box = content();
  if (!box || !viewport()) return;
  const glm::vec2 current = box->anchoredPosition();
  // A disabled axis drops the requested move but still passes through the clamp below.
  if (!horizontal_) target.x = current.x;
  if (!vertical_) target.y = current.y;
  const Bounds b = ComputeBounds();
  const glm::vec2 delta = target - current;
  // With a view of 0..100, content at -50..150 and a move of +70, the content would start at 20.
  // gapAtMin is then -20, which cuts the move to +50. ComputeBounds makes the content at least
  // view-sized, so closing one gap doesn't open the other.
  for (int i = 0; i < 2; ++i) {
    const float gapAtMin = b.viewMin[i] - (b.contentMin[i] + delta[i]);
    const float gapAtMax = b.viewMax[i] - (b.contentMax[i] + delta[i]);
    if (gapAtMin < -kSlack)
      target[i] += gapAtMin;
    else if (gapAtMax > kSlack)
      target[i] += gapAtMax;
  }
  box->SetAnchoredPosition(target);
}

glm::vec2 ScrollRect::normalizedPosition() const {
  if (!content() || !viewport()) return glm::vec2(0);
  const Bounds b = ComputeBounds();
  glm::vec2 position(0);
  for (int i = 0; i < 2; ++i) {
    const float hidden = (b.contentMax[i] - b.contentMin[i]) - (b.viewMax[i] - b.viewMin[i]);
    // Content with nothing hidden stays at 0, which also avoids dividing by zero. With a view of
    // 0..100 and content at -50..250, 200 is hidden and the result is 50 / 200 = 0.25.
    if (hidden > kSlack) position[i] = (b.viewMin[i] - b.contentMin[i]) / hidden;
  }
  return position;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
  if (!content() || !viewport()) return;
  const Bounds b = ComputeBounds();
  glm::vec2 target = content()->anchoredPosition();
  for (int i = 0; i < 2; ++i) {
    const float hidden = (b.contentMax[i] - b.contentMin[i]) - (b.viewMax[i] - b.viewMin[i]);
    if (hidden <= kSlack) continue;
    // The inverse of normalizedPosition: finds where the content's min edge should be and adds its
    // distance from the present edge. Positions outside 0..1 are cut back by MoveContentTo.
    target[i] += (b.viewMin[i] - position[i] * hidden) - b.contentMin[i];
  }
  MoveContentTo(target);
}

void ScrollRect::OnBeginDrag(const PointerEventData& event) {
  if (!IsActiveAndEnabled() || !content() || !viewport()) return;
  dragging_ = true;
  dragStartContent_ = content()->anchoredPosition();
  // From the press point, so the content stays under the finger past the drag threshold.
  dragStartPointer_ = ViewportLocal(*viewport(), event.pressPosition);
}

void ScrollRect::OnDrag(const PointerEventData& event) {
  if (!dragging_ || !IsActiveAndEnabled() || !content() || !viewport()) return;
  // Measured from the drag's start, not from the last event, so movement lost to the clamp doesn't
  // build up as an offset between pointer and content.
  MoveContentTo(dragStartContent_ + ViewportLocal(*viewport(), event.position) - dragStartPointer_);
}

void ScrollRect::OnEndDrag(const PointerEventData& /*event*/) {
  dragging_ = false;
}

void ScrollRect::OnScroll(const PointerEventData& event) {
  if (!IsActiveAndEnabled() || !content()) return;
  glm::vec2 wheel = event.scrollDelta;
  // A plain wheel moves a horizontal-only list too; down shows what is further right.
  if (horizontal_ && !vertical_ && std::abs(wheel.y) > std::abs(wheel.x)) wheel = {-wheel.y, 0};
  // Wheel up shows what is above: the content moves down.
  MoveContentTo(content()->anchoredPosition() - wheel * scrollSensitivity_);
}

void ScrollRect::LateUpdate() {
  // Keeps the content in bounds when it or the viewport changed size.
  if (content()) MoveContentTo(content()->anchoredPosition());
}

}  // namespace engine
