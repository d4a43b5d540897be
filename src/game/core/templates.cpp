/*
 * Keeps a table from names to factory functions and builds objects by looking a name up; the
 * placed variant goes through the plain one, so both share its lookup and failure handling.
 */
#include "game/core/templates.h"

#include "engine/platform/log.h"
#include "engine/scene/awake_scope.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace game {

void Templates::Register(const std::string& name, Factory factory) {
  factories_[name] = std::move(factory);
}

bool Templates::Has(const std::string& name) {
  return factories_.contains(name);
}

engine::GameObject* Templates::Instantiate(const std::string& name, engine::Transform* parent) {
  const auto found = factories_.find(name);
  if (found == factories_.end()) {
    engine::Log::Error("unknown template: {}", name);
    return nullptr;
  }
  // A copy, so a factory that registers templates cannot pull itself out from under the call.
  const Factory factory = found->second;
  // Opened before the factory runs and closed only after it returns, so parts it adds do not wake
  // half-built.
  engine::AwakeScope scope;
  return factory(parent);
}

engine::GameObject* Templates::InstantiateAt(const std::string& name, engine::Transform* parent,
                                             const engine::Transform* place) {
  engine::GameObject* object = Instantiate(name, parent);
  if (!object) return nullptr;
  // Placement follows the build, whose own scope has closed by now.
  object->transform()->SetPosition(place->position());
  object->transform()->SetRotation(place->rotation());
  return object;
}

void Templates::Clear() {
  factories_.clear();
}

}  // namespace game
