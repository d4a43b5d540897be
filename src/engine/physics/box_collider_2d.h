#pragma once

#include <glm/vec2.hpp>

#include "engine/physics/collider_2d.h"

namespace engine {

class BoxCollider2D final : public Collider2D {
 public:
  // Full width and height in canvas pixels.
  glm::vec2 size() const { return size_; }
  void SetSize(glm::vec2 size);

 protected:
  b2Fixture* AddShape(b2Body& body, b2FixtureDef& def) const override;

 private:
  glm::vec2 size_{100.0f, 100.0f};
};

}  // namespace engine
