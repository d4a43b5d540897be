/*
 * Gives a collider a circle shape, kept in canvas pixels and converted to metres whenever its
 * fixture is built.
 */
#include "engine/physics/circle_collider_2d.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_fixture.h>

#include "engine/physics/physics_world.h"

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
  radius_ = radius;
  Rebuild();
}

b2Fixture* CircleCollider2D::AddShape(b2Body& body, b2FixtureDef& def) const {
  b2CircleShape shape;
  shape.m_p = ToMetres(offset());
  shape.m_radius = radius_ / Physics2D::kPixelsPerMetre;
  // CreateFixture clones the shape, so a local one is enough.
  def.shape = &shape;
  return body.CreateFixture(&def);
}

}  // namespace engine
