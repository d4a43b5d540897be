#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/game_object.h"

namespace engine {

class Component;
class GameObject;

// Objects and components marked by Destroy, freed together at the end of the frame.
class DestroyQueue {
 public:
  static void Push(GameObject* object) { objects_.emplace_back(object); }
  static void Push(Component* component) { components_.emplace_back(component); }
  // Runs OnDisable/OnDestroy and frees; destroys requested meanwhile are flushed too.
  static void Flush();
  static bool Empty() { return objects_.empty() && components_.empty(); }

 private:
  static inline std::vector<Ref<GameObject>> objects_;
  static inline std::vector<Ref<Component>> components_;
};

}  // namespace engine
