#pragma once

#include <glm/glm.hpp>

namespace engine {

// Where content sits inside a rect.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// The anchor as fractions of a rect: x 0 left .. 1 right, y 0 bottom .. 1 top.
inline glm::vec2 AnchorFraction(TextAnchor anchor) {
  const int i = static_cast<int>(anchor);
  return {(i % 3) * 0.5f, 1.0f - (i / 3) * 0.5f};
}

}  // namespace engine
