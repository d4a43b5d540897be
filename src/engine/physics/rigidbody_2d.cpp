/*
 * Keeps a component and its Box2D body in step. Settings live in the component's fields and are
 * copied to the body while one exists, so setters also work before the body is created. Enabling
 * builds the body and moves the object's active colliders onto it; disabling hands them back.
 * PhysicsWorld::Step calls SyncToBody before the Box2D step and SyncFromBody after it, and the
 * transform version kept in the shared BodySync tells an outside move from a position written
 * here.
 */
#include "engine/physics/rigidbody_2d.h"

#include <algorithm>
#include <vector>

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <glm/trigonometric.hpp>

#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace engine {

namespace {

constexpr float kMinimumMass = 1e-4f;

b2BodyType ToBox2D(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Dynamic:
      return b2_dynamicBody;
    case RigidbodyType2D::Kinematic:
      return b2_kinematicBody;
    case RigidbodyType2D::Static:
      return b2_staticBody;
  }
  return b2_dynamicBody;
}

}  // namespace

Rigidbody2D::~Rigidbody2D() {
  DestroyBody(false);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  bodyType_ = type;
  if (!body_) return;
  body_->SetType(ToBox2D(type));
  // SetType recomputes the mass from the fixtures' density, so mass_ has to be put back.
  ApplyMass();
}

glm::vec2 Rigidbody2D::velocity() const {
  // A velocity still waiting for the step is newer than what the body holds.
  if (!body_ || sync().velocityDue) return velocity_;
  return ToPixels(body_->GetLinearVelocity());
}

void Rigidbody2D::SetVelocity(glm::vec2 velocity) {
  velocity_ = velocity;
  // A static body keeps still whatever it is told.
  if (!body_ || bodyType_ == RigidbodyType2D::Static) return;
  BodySync& s = sync();
  s.velocity = ToMetres(velocity);
  s.velocityDue = true;
}

void Rigidbody2D::SetSimulated(bool simulated) {
  if (simulated_ == simulated) return;
  simulated_ = simulated;
  if (!body_) return;
  body_->SetEnabled(simulated);
  // Moves of its transform while out are caught up with at the first step back in.
  sync().simulated = simulated;
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
  freezeRotation_ = freeze;
  if (body_) body_->SetFixedRotation(freeze);
}

void Rigidbody2D::SetGravityScale(float scale) {
  gravityScale_ = scale;
  if (body_) body_->SetGravityScale(scale);
}

void Rigidbody2D::SetMass(float mass) {
  // Box2D takes a dynamic body without mass to weigh 1 kg, so zero and negative values are raised
  // to a tiny mass instead.
  mass_ = std::max(mass, kMinimumMass);
  ApplyMass();
}

glm::vec2 Rigidbody2D::position() const {
  // A moved transform is where the body starts the next step.
  if (!body_ || transform()->version() != sync().syncedVersion)
    return glm::vec2(transform()->position());
  return ToPixels(body_->GetPosition());
}

void Rigidbody2D::MovePosition(glm::vec2 position) {
  // A later call replaces the target. Without a body it is kept, and CreateBody marks it due.
  pendingMove_ = position;
  if (body_) sync().due = true;
}

void Rigidbody2D::OnEnable() {
  CreateBody();
}

void Rigidbody2D::OnDisable() {
  DestroyBody(true);
}

void Rigidbody2D::CreateBody() {
  if (body_) return;
  Transform* t = transform();
  b2BodyDef def;
  def.type = ToBox2D(bodyType_);
  def.position = ToMetres(glm::vec2(t->position()));
  def.angle = glm::radians(t->eulerAngles().z);
  def.linearVelocity = ToMetres(velocity_);
  def.fixedRotation = freezeRotation_;
  def.enabled = simulated_;
  def.gravityScale = gravityScale_;
  PhysicsWorld& world = PhysicsWorld::Get();
  // The slot comes first because the body definition carries its id as user data.
  id_ = world.AddBody(this, t);
  def.userData.pointer = id_;
  body_ = world.world().CreateBody(&def);
  sync() = {.transform = t,
            .body = body_,
            .syncedVersion = t->version(),
            .simulated = simulated_,
            .due = pendingMove_.has_value()};
  // Colliders enabled before this body waited for it (or stood as static shapes).
  for (size_t i = 0; i < gameObject()->components().size(); ++i) {
    auto* collider = dynamic_cast<Collider2D*>(gameObject()->components()[i].get());
    if (!collider || !collider->IsActiveAndEnabled()) continue;
    collider->Detach();
    collider->Attach();
  }
  // Comes after the colliders, since attaching fixtures changes the body's mass data.
  ApplyMass();
}

void Rigidbody2D::DestroyBody(bool reattachColliders) {
  // PhysicsWorld::Destroy clears body_, so a component that outlives the world returns here and
  // Get() does not build a new one.
  if (!body_) return;
  PhysicsWorld& world = PhysicsWorld::Get();
  // Gathered up front: Box2D frees the fixtures along with the body, and the list is needed again
  // for reattaching.
  std::vector<Collider2D*> detached;
  for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) {
    if (Collider2D* collider = world.ColliderOf(f)) detached.push_back(collider);
  }
  for (Collider2D* collider : detached) collider->ForgetFixture();
  world.RemoveBody(id_);
  world.world().DestroyBody(body_);
  body_ = nullptr;
  id_ = 0;
  pendingMove_.reset();
  velocityBeforeMove_.reset();
  GameObject* object = gameObject();
  if (!reattachColliders || object->IsDestroying() || !object->activeInHierarchy()) return;
  // Only this component went away: its colliders stay as static shapes.
  for (Collider2D* collider : detached)
    if (collider->IsActiveAndEnabled() && !collider->IsDestroying()) collider->Attach();
}

void Rigidbody2D::ApplyMass() {
  if (!body_ || bodyType_ != RigidbodyType2D::Dynamic) return;
  b2MassData data;
  // Inertia scales with mass: shapes giving mass 8 and inertia 4 become mass 2 and inertia 1 when
  // mass_ is 2.
  body_->GetMassData(&data);
  // The shapes spread the mass; their density is arbitrary.
  if (data.mass > 0) data.I *= mass_ / data.mass;
  data.mass = mass_;
  body_->SetMassData(&data);
}

BodySync& Rigidbody2D::sync() const {
  return PhysicsWorld::Get().sync(id_);
}

void Rigidbody2D::SyncToBody(float step) {
  Transform* t = transform();
  BodySync& s = sync();
  if (t->version() != s.syncedVersion) {
    body_->SetTransform(ToMetres(glm::vec2(t->position())), glm::radians(t->eulerAngles().z));
    // SetTransform does not wake a sleeping body, and SyncFromBody skips sleeping ones.
    body_->SetAwake(true);
    s.syncedVersion = t->version();
  }
  if (!pendingMove_) return;
  const glm::vec2 target = *pendingMove_;
  pendingMove_.reset();
  if (bodyType_ == RigidbodyType2D::Kinematic) {
    // The sweep borrows the velocity for one step: 30 px in a step of 0.02 s needs 1500 px/s. The
    // transform was synced above, so position() reads the body.
    velocityBeforeMove_ = velocity();
    body_->SetLinearVelocity(ToMetres((target - position()) / step));
  } else {
    body_->SetTransform(ToMetres(target), body_->GetAngle());
    body_->SetAwake(true);
  }
}

void Rigidbody2D::SyncFromBody() {
  BodySync& s = sync();
  s.due = false;
  // Put back before the world delivers its notifications, so handlers see the body's own velocity
  // and not the sweep's.
  if (velocityBeforeMove_) {
    body_->SetLinearVelocity(ToMetres(*velocityBeforeMove_));
    velocityBeforeMove_.reset();
  }
  if (bodyType_ == RigidbodyType2D::Static || !body_->IsAwake()) return;
  Transform* t = transform();
  const glm::vec2 p = ToPixels(body_->GetPosition());
  t->SetPosition(glm::vec3(p, t->position().z));
  if (!freezeRotation_) {
    glm::vec3 euler = t->eulerAngles();
    euler.z = glm::degrees(body_->GetAngle());
    t->SetEulerAngles(euler);
  }
  // A clean matrix makes the next outside move bump version() again.
  t->localToWorldMatrix();
  // Recorded after the writes above, or the next step would take them for an outside move and push
  // them back into the body.
  s.syncedVersion = t->version();
}

}  // namespace engine
