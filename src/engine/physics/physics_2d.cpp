/*
 * Holds the global physics settings and passes changes on to the physics world if one exists.
 * Layer masks and gravity are kept here, so they can be set without a world. Simulate and
 * bodyCount do nothing or give zero when there is none.
 */
#include "engine/physics/physics_2d.h"

#include "engine/physics/physics_world.h"
#include "engine/platform/log.h"

namespace engine {

namespace {

// Layers serve as array indices and shift counts, so they must be in range before either use.
bool ValidLayer(int layer) {
  return layer >= 0 && layer < Physics2D::kLayerCount;
}

}  // namespace

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (!ValidLayer(a) || !ValidLayer(b)) {
    Log::Error("Physics2D: layers {} and {} are outside 0..{}", a, b, kLayerCount - 1);
    return;
  }
  // Both masks change together to keep the matrix symmetric: ignoring 2 and 5 clears bit 5 of
  // masks_[2] and bit 2 of masks_[5].
  if (ignore) {
    masks_[a] &= ~(1u << b);
    masks_[b] &= ~(1u << a);
  } else {
    masks_[a] |= 1u << b;
    masks_[b] |= 1u << a;
  }
  if (auto* world = PhysicsWorld::Existing()) world->RefilterAll();
}

bool Physics2D::GetIgnoreLayerCollision(int a, int b) {
  // Layers out of range are reported as not ignored.
  return ValidLayer(a) && ValidLayer(b) && !LayersCollide(a, b);
}

void Physics2D::SetGravity(glm::vec2 gravity) {
  gravity_ = gravity;
  if (auto* world = PhysicsWorld::Existing()) world->world().SetGravity(ToMetres(gravity));
}

void Physics2D::Simulate(float step) {
  if (auto* world = PhysicsWorld::Existing()) world->Step(step);
}

void Physics2D::Shutdown() {
  PhysicsWorld::Destroy();
  masks_ = AllLayersMeet();
  gravity_ = glm::vec2(0.0f);
}

int Physics2D::bodyCount() {
  auto* world = PhysicsWorld::Existing();
  return world ? world->world().GetBodyCount() : 0;
}

}  // namespace engine
