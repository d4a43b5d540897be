#pragma once

#include "engine/render/rect.h"
#include "engine/scene/component.h"

namespace engine {

// Cuts the drawing and the raycasts of everything below its object to the object's rect (its
// axis-aligned canvas bounds).
class RectMask2D : public Component {
 public:
  Rect canvasRect() const;
};

}  // namespace engine
