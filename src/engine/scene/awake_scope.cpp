#include "engine/scene/awake_scope.h"

#include "engine/scene/game_object.h"

namespace engine {

AwakeScope::~AwakeScope() {
  if (--depth_ > 0) return;
  // Index loop: Awake may add components, which then join this flush.
  for (size_t i = 0; i < pending_.size(); ++i) {
    Component* c = pending_[i].Get();
    if (!c || c->IsDestroying() || !c->gameObject()->activeInHierarchy()) continue;
    Ref<Component> alive = c;
    c->NotifyAwake();
    if (alive && c->gameObject()->activeInHierarchy()) c->NotifyEnable();
  }
  pending_.clear();
}

}  // namespace engine
