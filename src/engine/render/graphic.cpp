/*
 * Tests hits in the graphic's own space, so the padded area follows its rotation and scale.
 * Without a RectTransform the rect is empty, and only negative padding can make it take a point.
 */
#include "engine/render/graphic.h"

#include "engine/render/world_projection.h"
#include "engine/ui/rect_transform.h"

namespace engine {

Rect Graphic::localRect() const {
  if (auto* rect = dynamic_cast<const RectTransform*>(transform())) return rect->rect();
  return {};
}

bool Graphic::Raycast(glm::vec2 canvasPoint) const {
  const auto local = CanvasToLocal(transform()->localToWorldMatrix(), canvasPoint);
  if (!local) return false;
  const Rect rect = localRect();
  // A left padding of -10 moves this edge 10 units outward.
  const glm::vec2 min = rect.min() + glm::vec2(raycastPadding_.x, raycastPadding_.y);
  const glm::vec2 max = rect.max() - glm::vec2(raycastPadding_.z, raycastPadding_.w);
  return Rect::MinMax(min, max).Contains(*local);
}

}  // namespace engine
