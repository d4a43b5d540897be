/*
 * Takes the bounds from the RectTransform; any other transform yields a default Rect.
 */
#include "engine/ui/rect_mask_2d.h"

#include "engine/ui/rect_transform.h"

namespace engine {

Rect RectMask2D::canvasRect() const {
  if (auto* rect = dynamic_cast<const RectTransform*>(transform())) return rect->worldRect();
  return {};
}

}  // namespace engine
