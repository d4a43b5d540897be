#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// Shared between an object and every Ref to it; the object clears it when freed.
struct ObjectHandle {
  class Object* object = nullptr;
  // The object's IsDestroying, for holders of a handle that would otherwise read the object
  // itself just for that (tweens check their target every step).
  bool destroying = false;

  // The object is there and not being destroyed.
  bool live() const { return object && !destroying; }
};

// Base of everything that lives in a scene. Identity and liveness only.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  uint64_t GetInstanceID() const { return id_; }
  // True once Destroy was requested; the object still answers until the end of the frame.
  bool IsDestroying() const { return destroying_; }

  const std::shared_ptr<ObjectHandle>& Handle() const { return handle_; }

 private:
  friend class GameObject;
  void MarkDestroying() {
    destroying_ = true;
    handle_->destroying = true;
  }

  std::shared_ptr<ObjectHandle> handle_;
  uint64_t id_;
  bool destroying_ = false;
};

}  // namespace engine
