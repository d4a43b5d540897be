/*
 * Resizes a RectTransform to a width / height ratio: both setters store their value and run Apply,
 * which derives one side from the other or sizes the rect against its parent.
 */
#include "engine/ui/aspect_ratio_fitter.h"

#include <algorithm>

#include "engine/ui/rect_transform.h"

namespace engine {

void AspectRatioFitter::SetAspectMode(AspectMode mode) {
  aspectMode_ = mode;
  Apply();
}

void AspectRatioFitter::SetAspectRatio(float ratio) {
  // The floor keeps the ratio above zero, since Apply divides by it.
  aspectRatio_ = std::max(0.001f, ratio);
  Apply();
}

void AspectRatioFitter::Apply() {
  auto* rect = dynamic_cast<RectTransform*>(transform());
  if (!rect || !IsActiveAndEnabled()) return;
  using Axis = RectTransform::Axis;
  const Rect own = rect->rect();
  switch (aspectMode_) {
    case AspectMode::None:
      return;
    case AspectMode::WidthControlsHeight:
      return rect->SetSizeWithCurrentAnchors(Axis::Vertical, own.width / aspectRatio_);
    case AspectMode::HeightControlsWidth:
      return rect->SetSizeWithCurrentAnchors(Axis::Horizontal, own.height * aspectRatio_);
    case AspectMode::FitInParent:
    case AspectMode::EnvelopeParent:
      break;
  }
  auto* parent = dynamic_cast<RectTransform*>(rect->parent());
  if (!parent) return;
  const glm::vec2 room = parent->rect().size();
  glm::vec2 size(room.y * aspectRatio_, room.y);
  const bool fit = aspectMode_ == AspectMode::FitInParent;
  // Tries the parent's full height first, then its full width if that overflows (fit) or falls
  // short (envelope). Ratio 2 in a 100 x 100 parent tries 200 x 100: fit changes to 100 x 50,
  // envelope keeps 200 x 100.
  if (fit ? size.x > room.x : size.x < room.x) size = {room.x, room.x / aspectRatio_};
  const glm::vec2 sizeDelta = size - room;
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetSizeDelta(sizeDelta);
  // Centred in the parent whatever the pivot.
  rect->SetAnchoredPosition(sizeDelta * (rect->pivot() - glm::vec2(0.5f)));
}

}  // namespace engine
