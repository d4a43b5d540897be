#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

#include "engine/scene/behaviour.h"

class b2Body;
class b2Fixture;
struct b2FixtureDef;

namespace engine {

class Rigidbody2D;

// A shape of the object's Rigidbody2D, or a static shape of its own when the object has no
// Rigidbody2D. Sizes are canvas pixels and ignore the transform's scale, so a punch or a mirror
// never reshapes the body. The layer lives on the collider.
class Collider2D : public Behaviour {
 public:
  ~Collider2D() override;

  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);
  // From the object's position to the shape's centre.
  glm::vec2 offset() const { return offset_; }
  void SetOffset(glm::vec2 offset);
  // 0..31; with the layer matrix of Physics2D it decides what this collider meets.
  int layer() const { return layer_; }
  void SetLayer(int layer);
  float friction() const { return friction_; }
  void SetFriction(float friction);
  float bounciness() const { return bounciness_; }
  void SetBounciness(float bounciness);

  Rigidbody2D* attachedRigidbody() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // Subtypes add their shape to body with the shared fixture settings in def.
  virtual b2Fixture* AddShape(b2Body& body, b2FixtureDef& def) const = 0;
  // Rebuilds the fixture after a shape change.
  void Rebuild();

 private:
  friend class Rigidbody2D;
  friend class PhysicsWorld;

  void Attach();
  void Detach();
  // The body carrying the fixture is being destroyed.
  void ForgetFixture();
  b2Body* HostBody() const;
  // Static colliders follow their transform between steps.
  void SyncOwnBody();

  b2Fixture* fixture_ = nullptr;
  b2Body* ownBody_ = nullptr;
  uint32_t id_ = 0;
  // In PhysicsWorld::standaloneColliders while on a body of its own.
  uint32_t standaloneId_ = 0;
  uint64_t syncedVersion_ = 0;
  bool isTrigger_ = false;
  glm::vec2 offset_{0.0f};
  int layer_ = 0;
  float friction_ = 0.4f;
  float bounciness_ = 0.0f;
};

}  // namespace engine
