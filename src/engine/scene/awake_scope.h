#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {

// While a scope is alive, new components wait; when the outermost scope ends they receive Awake
// and OnEnable in the order they were added. Builders wire references between the objects they
// create first, as a scene file load would, so Awake sees a complete hierarchy.
class AwakeScope {
 public:
  AwakeScope() { ++depth_; }
  ~AwakeScope();
  AwakeScope(const AwakeScope&) = delete;
  AwakeScope& operator=(const AwakeScope&) = delete;

  static bool Active() { return depth_ > 0; }
  static void Defer(Component* component) { pending_.emplace_back(component); }

 private:
  static inline int depth_ = 0;
  static inline std::vector<Ref<Component>> pending_;
};

}  // namespace engine
