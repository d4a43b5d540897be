#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/singleton.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// Pools of inactive copies of object templates, keyed by the template's name. Fills its
// configured pools when it starts, grows a pool on demand and can make a pool for a template it
// has none for from the template registry (the resource folder). Nothing in the game requests
// objects from it.
class ObjectPoolingManager : public engine::Singleton<ObjectPoolingManager> {
 public:
  // A pool to fill at start: a template name and its initial size.
  struct GameObjectPrefabs {
    std::string prefab;
    uint16_t pooledAmount = 0;
  };

  // One template's copies, in creation order, under a holder object named "<template> Pool".
  class PooledObject {
   public:
    // prefab is the name copies are matched and named by; factory the template that builds
    // them (they differ for a template loaded under filePath).
    PooledObject(std::string prefab, std::string factory)
        : prefab(std::move(prefab)), factory_(std::move(factory)) {}
    // Adds poolSize inactive copies under the holder, made under owner on first use.
    void FillList(uint16_t poolSize, engine::Transform* owner);

    engine::Ref<engine::GameObject> poolHolder;
    std::string prefab;
    bool hasParent = false;
    std::vector<engine::Ref<engine::GameObject>> pooledObjectList;

   private:
    std::string factory_;
  };

  // Prefix of template names in the resource folder; "EMPTY" means none.
  std::string filePath = "EMPTY";
  // Grow a pool when no copy is free.
  bool dynamic = true;
  // Make a pool for a template that has none from the resource folder.
  bool useResourceFolder = false;
  uint16_t currentIndex = 0;
  uint16_t dynamicIncraseAmount = 1;
  uint16_t resourceFolderObjectPoolAmount = 5;
  std::vector<GameObjectPrefabs> gameObjectPrefab;
  std::vector<PooledObject> pooledObjects;

  // prefab is a template name.
  void CreatePool(const std::string& prefab, uint16_t poolSize);
  // An inactive copy, or nullptr. The copy stays inactive: it counts as taken once the caller
  // activates it, and as free again once it is deactivated.
  engine::GameObject* GetPooledObject(const std::string& prefabName);

 protected:
  void Start() override;

 private:
  void AddPool(const std::string& prefab, const std::string& factory, uint16_t poolSize);
  engine::GameObject* FromResourceFolder(const std::string& prefabName);
};

}  // namespace game
