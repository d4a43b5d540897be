#include "engine/physics/physics_world.h"

#include <box2d/b2_body.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_timer.h>

#include "engine/core/application.h"
#include "engine/physics/collision_handler_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/game_object.h"

namespace engine {

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

}  // namespace

PhysicsWorld& PhysicsWorld::Get() {
  if (!instance_) {
    instance_.reset(new PhysicsWorld());
    Application::SetPhysicsHook(&Physics2D::Simulate);
  }
  return *instance_;
}

void PhysicsWorld::Destroy() {
  if (!instance_) return;
  instance_->bodies_.ForEach([](Rigidbody2D* body) {
    body->body_ = nullptr;
    body->id_ = 0;
  });
  instance_->colliders_.ForEach([](Collider2D* collider) {
    collider->fixture_ = nullptr;
    collider->ownBody_ = nullptr;
    collider->id_ = 0;
    collider->standaloneId_ = 0;
  });
  instance_.reset();
}

PhysicsWorld::PhysicsWorld() : world_(ToMetres(Physics2D::gravity())) {
  world_.SetContactFilter(this);
  world_.SetContactListener(this);
  // Discrete steps: bodies here move a few px a step, far less than any shape is wide, while
  // the time-of-impact pass would sweep every contact each step.
  world_.SetContinuousPhysics(false);
}

PhysicsWorld::~PhysicsWorld() {
  world_.SetContactListener(nullptr);
  world_.SetContactFilter(nullptr);
}

Collider2D* PhysicsWorld::ColliderOf(b2Fixture* fixture) const {
  return colliders_.Get(fixture->GetUserData().pointer);
}

Rigidbody2D* PhysicsWorld::RigidbodyOf(b2Body* body) const {
  return bodies_.Get(body->GetUserData().pointer);
}

uint32_t PhysicsWorld::AddBody(Rigidbody2D* rigidbody, const Transform* transform) {
  const uint32_t id = bodies_.Add(rigidbody);
  if (sync_.size() < id) sync_.resize(id);
  sync_[id - 1] = {.transform = transform};
  return id;
}

void PhysicsWorld::RemoveBody(uint32_t id) {
  bodies_.Remove(id);
  sync_[id - 1] = {};
}

void PhysicsWorld::Step(float step) {
  // Most bodies stand still or only move by velocity; they are passed over on the step data
  // alone, without a look at the component, and the Box2D body is only told a new velocity.
  for (size_t i = 0; i < sync_.size(); ++i) {
    BodySync& s = sync_[i];
    if (!s.body) continue;
    if (s.velocityDue) {
      s.body->SetLinearVelocity(s.velocity);
      s.velocityDue = false;
    }
    if (s.due || (s.simulated && s.transform->version() != s.syncedVersion))
      bodies_.Get(i + 1)->SyncToBody(step);
  }
  standalone_.ForEach([](Collider2D* collider) { collider->SyncOwnBody(); });
  world_.Step(step, kVelocityIterations, kPositionIterations);
  for (size_t i = 0; i < sync_.size(); ++i) {
    const BodySync& s = sync_[i];
    // A body out of the simulation stays awake but cannot have moved.
    if (s.body && (s.due || (s.simulated && s.body->IsAwake()))) bodies_.Get(i + 1)->SyncFromBody();
  }
  Dispatch();
}

void PhysicsWorld::RefilterAll() {
  colliders_.ForEach([](Collider2D* collider) {
    if (collider->fixture_) collider->fixture_->Refilter();
  });
}

void PhysicsWorld::SetColliderLayer(uint32_t id, int layer) {
  if (colliderLayers_.size() < id) colliderLayers_.resize(id);
  colliderLayers_[id - 1] = static_cast<uint8_t>(layer);
}

bool PhysicsWorld::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
  // Every live fixture carries the id of its collider.
  const uintptr_t a = fixtureA->GetUserData().pointer;
  const uintptr_t b = fixtureB->GetUserData().pointer;
  if (a == 0 || b == 0) return b2ContactFilter::ShouldCollide(fixtureA, fixtureB);
  return Physics2D::LayersCollide(colliderLayers_[a - 1], colliderLayers_[b - 1]);
}

void PhysicsWorld::Buffer(b2Contact* contact, bool begin) {
  // A handler made later was never told of this contact's start either way.
  if (ICollisionHandler2D::liveCount() == 0) return;
  ContactEvent event;
  event.a = ColliderOf(contact->GetFixtureA());
  event.b = ColliderOf(contact->GetFixtureB());
  event.begin = begin;
  event.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
  const int points = contact->GetManifold()->pointCount;
  if (begin && !event.trigger && points > 0) {
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    b2Vec2 sum(0, 0);
    for (int i = 0; i < points; ++i) sum += manifold.points[i];
    event.point = ToPixels(sum) / static_cast<float>(points);
    event.normal = {manifold.normal.x, manifold.normal.y};
  }
  events_.push_back(std::move(event));
}

void PhysicsWorld::Dispatch() {
  // Handlers may disable colliders, which buffers more events: those wait for the next step.
  auto events = std::move(events_);
  events_.clear();
  for (const auto& event : events) {
    Collider2D* a = event.a.Get();
    Collider2D* b = event.b.Get();
    if (!a || !b) continue;
    Notify(*a, *b, event, event.normal);
    Notify(*b, *a, event, -event.normal);
  }
}

void PhysicsWorld::Notify(Collider2D& self, Collider2D& other, const ContactEvent& event,
                          glm::vec2 normal) {
  GameObject* object = self.gameObject();
  // Index loop: a handler may add components to its object.
  for (size_t i = 0; i < object->components().size(); ++i) {
    Component* component = object->components()[i].get();
    auto* handler = dynamic_cast<ICollisionHandler2D*>(component);
    if (!handler || !component->IsActiveAndEnabled() || component->IsDestroying()) continue;
    if (event.trigger) {
      if (event.begin) {
        handler->OnTriggerEnter2D(&other);
      } else {
        handler->OnTriggerExit2D(&other);
      }
      continue;
    }
    const Collision2D collision{&other, &self, other.attachedRigidbody(), event.point, normal};
    if (event.begin) {
      handler->OnCollisionEnter2D(collision);
    } else {
      handler->OnCollisionExit2D(collision);
    }
  }
}

}  // namespace engine

// Box2D times every step and island for its profile, which nothing here reads, at two clock
// reads each; these stand in for its own timer (the program's definitions come first when the
// library's calls are bound), so a step reads no clock.
b2Timer::b2Timer() = default;
void b2Timer::Reset() {}
float b2Timer::GetMilliseconds() const {
  return 0;
}
