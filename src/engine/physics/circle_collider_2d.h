/*
 * Declares the circular collider, whose radius setter rebuilds the fixture when there is one.
 */
#pragma once

#include "engine/physics/collider_2d.h"

namespace engine {

class CircleCollider2D final : public Collider2D {
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius);

 protected:
  b2Fixture* AddShape(b2Body& body, b2FixtureDef& def) const override;

 private:
  // In canvas pixels.
  float radius_ = 50.0f;
};

}  // namespace engine
