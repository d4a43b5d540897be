#pragma once

#include <cstdint>
#include <optional>

#include <glm/vec2.hpp>

#include "engine/scene/component.h"

class b2Body;

namespace engine {

struct BodySync;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

// A Box2D body following its object's transform. The body exists while the component is
// enabled on an active object; colliders on the same object become its fixtures. Values are in
// canvas pixels and seconds.
class Rigidbody2D : public Component {
 public:
  ~Rigidbody2D() override;

  RigidbodyType2D bodyType() const { return bodyType_; }
  void SetBodyType(RigidbodyType2D type);
  glm::vec2 velocity() const;
  void SetVelocity(glm::vec2 velocity);
  bool freezeRotation() const { return freezeRotation_; }
  void SetFreezeRotation(bool freeze);
  float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  // Kilograms, whatever the colliders' sizes.
  float mass() const { return mass_; }
  void SetMass(float mass);
  // Out of the simulation the body keeps its place and velocity but neither moves nor meets
  // anything, and its shapes leave the broadphase: for bodies that stand still for a while
  // among many others, which would otherwise be paired with every one passing by.
  bool simulated() const { return simulated_; }
  void SetSimulated(bool simulated);

  // The canvas position the body has, or takes at the next step when its transform was moved.
  glm::vec2 position() const;
  // Reaches the position during the next step: a kinematic body sweeps there and pushes what it
  // meets, other bodies jump there.
  void MovePosition(glm::vec2 position);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  friend class Collider2D;

  void CreateBody();
  // reattachColliders: colliders that stay enabled become static shapes of their own.
  void DestroyBody(bool reattachColliders);
  void ApplyMass();
  // Around the Box2D step, called by the world.
  void SyncToBody(float step);
  void SyncFromBody();
  // This body's step data in the world; only while the body exists.
  BodySync& sync() const;

  b2Body* body_ = nullptr;
  uint32_t id_ = 0;
  RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
  glm::vec2 velocity_{0.0f};
  bool freezeRotation_ = false;
  bool simulated_ = true;
  float gravityScale_ = 0.0f;
  float mass_ = 1.0f;
  std::optional<glm::vec2> pendingMove_;
  std::optional<glm::vec2> velocityBeforeMove_;
};

}  // namespace engine
