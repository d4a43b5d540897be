#include "game/combat/object_pooling_manager.h"

namespace game {

void ObjectPoolingManager::Init() {}

void ObjectPoolingManager::CreatePool(const std::string& /*prefab*/, uint16_t /*poolSize*/) {}

engine::GameObject* ObjectPoolingManager::GetPooledObject(const std::string& /*prefabName*/) {
  return nullptr;
}

}  // namespace game
