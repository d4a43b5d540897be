/*
 * Gives a collider a box shape, kept in canvas pixels and converted to metres whenever its fixture
 * is built.
 */
#include "engine/physics/box_collider_2d.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include "engine/physics/physics_world.h"

namespace engine {

void BoxCollider2D::SetSize(glm::vec2 size) {
  size_ = size;
  Rebuild();
}

b2Fixture* BoxCollider2D::AddShape(b2Body& body, b2FixtureDef& def) const {
  b2PolygonShape shape;
  const b2Vec2 half = ToMetres(size_ * 0.5f);
  // SetAsBox takes half extents, so a width of 100 goes in as 50 pixels' worth of metres.
  shape.SetAsBox(half.x, half.y, ToMetres(offset()), 0.0f);
  def.shape = &shape;
  return body.CreateFixture(&def);
}

}  // namespace engine
