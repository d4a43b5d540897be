#pragma once

#include <glm/vec2.hpp>

namespace engine {

class Collider2D;
class Rigidbody2D;

// One side's view of a contact. The pointers are valid during the call only.
struct Collision2D {
  // The collider that was met, and the receiver's own collider.
  Collider2D* collider = nullptr;
  Collider2D* otherCollider = nullptr;
  // The met collider's body, or nullptr for a collider without one.
  Rigidbody2D* rigidbody = nullptr;
  // Where they touched, in canvas px, and the normal from the receiver towards the met
  // collider; zero on exit.
  glm::vec2 point{0.0f};
  glm::vec2 normal{0.0f};
};

// Implemented by components that want to hear about their object's colliders. Called after the
// physics step, never from inside Box2D, so handlers may create, move or destroy anything. Only
// components that are active and enabled are called, and only while both colliders are alive.
class ICollisionHandler2D {
 public:
  virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
  virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
  virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D* /*other*/) {}

  // Handlers alive anywhere. With none, there is nobody to tell about a contact.
  static int liveCount() { return liveCount_; }

 protected:
  ICollisionHandler2D() { ++liveCount_; }
  ICollisionHandler2D(const ICollisionHandler2D& /*other*/) { ++liveCount_; }
  ICollisionHandler2D& operator=(const ICollisionHandler2D&) = default;
  ~ICollisionHandler2D() { --liveCount_; }

 private:
  static inline int liveCount_ = 0;
};

}  // namespace engine
