/*
 * Requests are matched to a pool by name and answered with its first inactive copy, so a copy's
 * active state is the sole record of whether it is in use. When none is free, the pool grows, or a
 * new one is built from a registry template, depending on the flags. Every pool is added through
 * AddPool, which keeps currentIndex in step with the list.
 */
#include "game/combat/object_pooling_manager.h"

#include <algorithm>

#include "engine/platform/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/core/templates.h"

namespace game {

void ObjectPoolingManager::PooledObject::FillList(uint16_t poolSize, engine::Transform* owner) {
  if (!hasParent) {
    poolHolder = engine::GameObject::Create(prefab + " Pool", owner);
    hasParent = true;
  }
  // If the holder is gone, new copies hang directly under owner.
  engine::Transform* holder = poolHolder ? poolHolder->transform() : owner;
  for (uint16_t i = 0; i < poolSize; ++i) {
    engine::GameObject* copy = Templates::Instantiate(factory_, holder);
    // An unknown template has been reported by the registry; there is nothing to pool.
    if (!copy) return;
    copy->SetActive(false);
    copy->SetName(prefab);
    pooledObjectList.emplace_back(copy);
  }
}

void ObjectPoolingManager::Start() {
  for (const GameObjectPrefabs& entry : gameObjectPrefab)
    CreatePool(entry.prefab, entry.pooledAmount);
}

void ObjectPoolingManager::CreatePool(const std::string& prefab, uint16_t poolSize) {
  AddPool(prefab, prefab, poolSize);
}

void ObjectPoolingManager::AddPool(const std::string& prefab, const std::string& factory,
                                   uint16_t poolSize) {
  pooledObjects.emplace_back(prefab, factory);
  // Relies on currentIndex equalling the pool count before the append; changing either elsewhere
  // would fill the wrong pool.
  pooledObjects[currentIndex].FillList(poolSize, transform());
  ++currentIndex;
}

engine::GameObject* ObjectPoolingManager::GetPooledObject(const std::string& prefabName) {
  auto pool = std::find_if(pooledObjects.begin(), pooledObjects.end(),
                           [&prefabName](const PooledObject& p) { return p.prefab == prefabName; });
  if (pool != pooledObjects.end()) {
    // Two requests without an activation in between return the same copy.
    for (const engine::Ref<engine::GameObject>& copy : pool->pooledObjectList)
      if (copy && !copy->activeInHierarchy()) return copy.Get();
  }
  if (!dynamic) return nullptr;
  if (pool != pooledObjects.end()) {
    const std::size_t before = pool->pooledObjectList.size();
    pool->FillList(dynamicIncraseAmount, transform());
    // Without growth (amount 0 or a failed copy) the last entry may be in use, so it is not handed
    // out. Growing by 3 returns the third; later requests find the other two.
    return pool->pooledObjectList.size() > before ? pool->pooledObjectList.back().Get() : nullptr;
  }
  if (!useResourceFolder) {
    engine::Log::Info(
        "We are dynamic, but we could not find the object asked for(AndUseResourceFolder was "
        "false), so we returned null!");
    return nullptr;
  }
  return FromResourceFolder(prefabName);
}

engine::GameObject* ObjectPoolingManager::FromResourceFolder(const std::string& prefabName) {
  engine::Log::Info(
      "Searching resoruce folder for item now instead since we were unable to find a "
      "pooledObject of the name: {}",
      prefabName);
  const std::string path = filePath == "EMPTY" ? prefabName : filePath + prefabName;
  // Checked before AddPool, so an unknown name leaves no empty pool behind to match later
  // requests.
  if (!Templates::Has(path)) {
    engine::Log::Error("object pool: the resource folder has no template \"{}\"", path);
    return nullptr;
  }
  // Keyed by the requested name, not the path: with filePath "Units/", "Archer" is built from
  // "Units/Archer" but found as "Archer" next time.
  AddPool(prefabName, path, resourceFolderObjectPoolAmount);
  const PooledObject& pool = pooledObjects.back();
  return pool.pooledObjectList.empty() ? nullptr : pool.pooledObjectList.front().Get();
}

}  // namespace game
