/*
 * Keeps a Box2D fixture in step with a collider component while it is enabled. Attach puts the
 * fixture on the rigidbody's body, or on a static body made for it when there is no rigidbody, and
 * Detach undoes either case. Setters store their value first and touch the fixture only if it
 * exists, so changes made while detached take effect at the next Attach. A null fixture_ marks the
 * detached state, which makes repeated calls to Attach or Detach harmless.
 */
#include "engine/physics/collider_2d.h"

#include <algorithm>

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <glm/trigonometric.hpp>

#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace engine {

Collider2D::~Collider2D() {
  Detach();
}

void Collider2D::SetIsTrigger(bool trigger) {
  isTrigger_ = trigger;
  if (fixture_) fixture_->SetSensor(trigger);
}

void Collider2D::SetOffset(glm::vec2 offset) {
  offset_ = offset;
  Rebuild();
}

void Collider2D::SetLayer(int layer) {
  layer_ = std::clamp(layer, 0, Physics2D::kLayerCount - 1);
  if (!fixture_) return;
  // The world must know the new layer before Refilter has the fixture's contacts filtered again.
  PhysicsWorld::Get().SetColliderLayer(id_, layer_);
  fixture_->Refilter();
}

void Collider2D::SetFriction(float friction) {
  friction_ = friction;
  if (fixture_) fixture_->SetFriction(friction);
}

void Collider2D::SetBounciness(float bounciness) {
  bounciness_ = bounciness;
  if (fixture_) fixture_->SetRestitution(bounciness);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
  return GetComponent<Rigidbody2D>();
}

void Collider2D::OnEnable() {
  Attach();
}

void Collider2D::OnDisable() {
  Detach();
}

void Collider2D::Rebuild() {
  // While detached there is nothing to rebuild; Attach will read the new values.
  if (!fixture_) return;
  Detach();
  Attach();
}

b2Body* Collider2D::HostBody() const {
  if (Rigidbody2D* body = attachedRigidbody()) return body->body_;
  return ownBody_;
}

void Collider2D::Attach() {
  if (fixture_) return;
  PhysicsWorld& world = PhysicsWorld::Get();
  Rigidbody2D* rigidbody = attachedRigidbody();
  // A rigidbody that has no body yet gets one in this activation and takes the shape then.
  if (rigidbody && !rigidbody->body_) return;
  if (!rigidbody) {
    Transform* t = transform();
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = ToMetres(glm::vec2(t->position()));
    def.angle = glm::radians(t->eulerAngles().z);
    ownBody_ = world.world().CreateBody(&def);
    syncedVersion_ = t->version();
    standaloneId_ = world.standaloneColliders().Add(this);
  }
  b2FixtureDef def;
  def.isSensor = isTrigger_;
  def.friction = friction_;
  def.restitution = bounciness_;
  def.density = 1.0f;
  // Registered before AddShape because the fixture definition carries the id.
  id_ = world.colliders().Add(this);
  world.SetColliderLayer(id_, layer_);
  def.userData.pointer = id_;
  fixture_ = AddShape(*HostBody(), def);
  // Box2D recomputes a body's mass when a fixture with density is added, so the rigidbody applies
  // its own afterwards.
  if (rigidbody) rigidbody->ApplyMass();
}

void Collider2D::Detach() {
  if (!fixture_) return;
  PhysicsWorld& world = PhysicsWorld::Get();
  if (ownBody_) {
    // Destroying the body also destroys its fixture, so only the shared-body branch removes the
    // fixture itself.
    world.world().DestroyBody(ownBody_);
    ownBody_ = nullptr;
    world.standaloneColliders().Remove(standaloneId_);
    standaloneId_ = 0;
  } else {
    // The body comes from the fixture, so no component lookup is needed, even when this runs from
    // the destructor.
    b2Body* body = fixture_->GetBody();
    body->DestroyFixture(fixture_);
    if (Rigidbody2D* rigidbody = world.RigidbodyOf(body)) rigidbody->ApplyMass();
  }
  fixture_ = nullptr;
  ForgetFixture();
}

// Makes no call on the fixture, which may already be gone. An id_ of 0 means unregistered, so a
// second call does nothing more.
void Collider2D::ForgetFixture() {
  fixture_ = nullptr;
  if (id_ == 0) return;
  PhysicsWorld::Get().colliders().Remove(id_);
  id_ = 0;
}

void Collider2D::SyncOwnBody() {
  if (!ownBody_) return;
  Transform* t = transform();
  // An unchanged version means the transform has not changed, which spares a resting collider the
  // SetTransform call.
  if (t->version() == syncedVersion_) return;
  ownBody_->SetTransform(ToMetres(glm::vec2(t->position())), glm::radians(t->eulerAngles().z));
  t->localToWorldMatrix();
  syncedVersion_ = t->version();
}

}  // namespace engine
