#pragma once

#include <glm/glm.hpp>

#include "engine/core/ref.h"

namespace engine {

class GameObject;

// One pointer event as the handlers see it. Positions are screen pixels (top-left origin).
struct PointerEventData {
  glm::vec2 position{0};
  glm::vec2 pressPosition{0};
  // Movement since the previous pointer event.
  glm::vec2 delta{0};
  // Mouse wheel steps (x right, y away from the user).
  glm::vec2 scrollDelta{0};
  // The raycast target under the pointer, if any.
  Ref<GameObject> target;
};

}  // namespace engine
