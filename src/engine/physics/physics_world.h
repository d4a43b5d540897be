#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <box2d/b2_math.h>
#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>
#include <glm/vec2.hpp>

#include "engine/core/ref.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"

namespace engine {

class Rigidbody2D;
class Transform;

inline b2Vec2 ToMetres(glm::vec2 pixels) {
  return {pixels.x / Physics2D::kPixelsPerMetre, pixels.y / Physics2D::kPixelsPerMetre};
}
inline glm::vec2 ToPixels(const b2Vec2& metres) {
  return {metres.x * Physics2D::kPixelsPerMetre, metres.y * Physics2D::kPixelsPerMetre};
}

// Ids handed to Box2D as user data; 0 means none. A slot is free again once its owner leaves.
template <typename T>
class SlotTable {
 public:
  uint32_t Add(T* item) {
    if (free_.empty()) {
      items_.push_back(item);
      return static_cast<uint32_t>(items_.size());
    }
    const uint32_t id = free_.back();
    free_.pop_back();
    items_[id - 1] = item;
    return id;
  }
  void Remove(uint32_t id) {
    items_[id - 1] = nullptr;
    free_.push_back(id);
  }
  T* Get(uintptr_t id) const { return id == 0 ? nullptr : items_[id - 1]; }
  template <typename F>
  void ForEach(F&& call) const {
    for (size_t i = 0; i < items_.size(); ++i)
      if (T* item = items_[i]) call(item);
  }

 private:
  std::vector<T*> items_;
  std::vector<uint32_t> free_;
};

// What a step looks at of every body, side by side with the others': a body nobody moved, with
// no move or velocity to put back, costs one look at its transform's version.
struct BodySync {
  const Transform* transform = nullptr;
  b2Body* body = nullptr;
  // The transform's version the body last matched.
  uint64_t syncedVersion = 0;
  // A velocity set since the last step, handed to the body as the step begins: a walker sets
  // one every frame, and the body is read only once, in the step.
  b2Vec2 velocity{0.0f, 0.0f};
  bool velocityDue = false;
  // Out of the simulation a body is passed over unless a move waits: it catches up with its
  // transform as it comes back.
  bool simulated = true;
  // A MovePosition waits, or the velocity from before one is to be put back.
  bool due = false;
};

// The Box2D world behind Physics2D, and the tables that turn Box2D's user data back into
// components. Contacts are buffered during the step and delivered after it.
class PhysicsWorld final : b2ContactFilter, b2ContactListener {
 public:
  // Creates the world on first use.
  static PhysicsWorld& Get();
  static PhysicsWorld* Existing() { return instance_.get(); }
  // Frees the world; live components forget their Box2D objects.
  static void Destroy();
  ~PhysicsWorld() override;

  b2World& world() { return world_; }
  const SlotTable<Rigidbody2D>& bodies() const { return bodies_; }
  // A body's slot, and its step data, from its creation to its destruction.
  uint32_t AddBody(Rigidbody2D* rigidbody, const Transform* transform);
  void RemoveBody(uint32_t id);
  BodySync& sync(uint32_t id) { return sync_[id - 1]; }
  SlotTable<Collider2D>& colliders() { return colliders_; }
  // The broadphase asks for the layers of every pair of overlapping boxes; a table of them by
  // collider id answers without a look at the colliders.
  void SetColliderLayer(uint32_t id, int layer);
  // The colliders on a body of their own, which follows their transform.
  SlotTable<Collider2D>& standaloneColliders() { return standalone_; }
  Collider2D* ColliderOf(b2Fixture* fixture) const;
  Rigidbody2D* RigidbodyOf(b2Body* body) const;

  void Step(float step);
  // Layers changed: every pair is filtered again at the next step.
  void RefilterAll();

 private:
  struct ContactEvent {
    Ref<Collider2D> a;
    Ref<Collider2D> b;
    bool begin = false;
    bool trigger = false;
    glm::vec2 point{0.0f};
    glm::vec2 normal{0.0f};  // from a towards b
  };

  PhysicsWorld();
  bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;
  void BeginContact(b2Contact* contact) override { Buffer(contact, true); }
  void EndContact(b2Contact* contact) override { Buffer(contact, false); }
  void Buffer(b2Contact* contact, bool begin);
  void Dispatch();
  static void Notify(Collider2D& self, Collider2D& other, const ContactEvent& event,
                     glm::vec2 normal);

  b2World world_;
  SlotTable<Rigidbody2D> bodies_;
  // By body id less one.
  std::vector<BodySync> sync_;
  SlotTable<Collider2D> colliders_;
  // By collider id less one.
  std::vector<uint8_t> colliderLayers_;
  SlotTable<Collider2D> standalone_;
  std::vector<ContactEvent> events_;

  static inline std::unique_ptr<PhysicsWorld> instance_;
};

}  // namespace engine
