#pragma once

#include <memory>
#include <type_traits>

#include "engine/core/object.h"

namespace engine {

// Weak handle to an engine object: tests false once the object has been freed.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) {  // NOLINT: implicit on purpose, refs are taken from plain pointers everywhere
    if (object) {
      handle_ = static_cast<const Object*>(object)->Handle();
      ptr_ = object;
    }
  }
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return handle_ && handle_->object ? ptr_ : nullptr; }
  // There and not being destroyed, answered from the handle without a look at the object.
  bool Live() const { return handle_ && handle_->live(); }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

  void Reset() {
    handle_.reset();
    ptr_ = nullptr;
  }

 private:
  std::shared_ptr<ObjectHandle> handle_;
  T* ptr_ = nullptr;
};

}  // namespace engine
