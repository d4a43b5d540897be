#pragma once

#include <cstdint>
#include <string>

#include "engine/core/singleton.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

// Pools of inactive copies of object templates, keyed by the template's name. Nothing in the game
// requests objects from it yet. Keeps inert answers until its behaviour is built.
class ObjectPoolingManager : public engine::Singleton<ObjectPoolingManager> {
 public:
  void Init();
  // prefab is a template name.
  void CreatePool(const std::string& prefab, uint16_t poolSize);
  // An inactive copy, or nullptr. The copy stays inactive: it counts as taken once the caller
  // activates it, and as free again once it is deactivated.
  engine::GameObject* GetPooledObject(const std::string& prefabName);
};

}  // namespace game
