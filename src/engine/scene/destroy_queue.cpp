/*
 * Frees queued components before queued objects, repeating until the callbacks have requested no
 * more destroys.
 */
#include "engine/scene/destroy_queue.h"

#include <algorithm>

#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"

namespace engine {

void DestroyQueue::Flush() {
  while (!Empty()) {
    // Taken out before the walk, because callbacks may push more components; those wait for the
    // next round.
    auto components = std::move(components_);
    components_.clear();
    for (auto& ref : components) {
      Component* c = ref.Get();
      if (!c) continue;
      c->NotifyDisable();
      if (auto* b = dynamic_cast<Behaviour*>(c)) b->StopAllRoutines();
      // A component that never received Awake gets no OnDestroy.
      if (c->awakened_) c->OnDestroy();
      auto& list = c->gameObject()->components_;
      // Erasing the owning pointer is what frees the component.
      std::erase_if(list, [c](const auto& p) { return p.get() == c; });
    }
    auto objects = std::move(objects_);
    objects_.clear();
    for (auto& ref : objects) {
      GameObject* o = ref.Get();
      if (!o) continue;  // freed with a parent earlier in this flush
      o->NotifyDestroyRecursive();
      if (ref) o->DetachFromOwner().reset();
    }
  }
}

}  // namespace engine
