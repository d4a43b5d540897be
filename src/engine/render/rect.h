#pragma once

#include <glm/glm.hpp>

namespace engine {

// An axis-aligned rectangle: x, y is the bottom-left corner (+Y up).
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static Rect MinMax(glm::vec2 min, glm::vec2 max) {
    return {min.x, min.y, max.x - min.x, max.y - min.y};
  }

  glm::vec2 min() const { return {x, y}; }
  glm::vec2 max() const { return {x + width, y + height}; }
  glm::vec2 size() const { return {width, height}; }
  glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // Edges included on the min side only, so neighbouring rects never both take a point.
  bool Contains(glm::vec2 p) const {
    return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
  }
  bool Overlaps(const Rect& other) const {
    return other.x < x + width && x < other.x + other.width && other.y < y + height &&
           y < other.y + other.height;
  }
  bool operator==(const Rect&) const = default;
};

}  // namespace engine
