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
  return local && localRect().Contains(*local);
}

}  // namespace engine
