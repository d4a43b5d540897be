#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A loaded scene: the owner of its root objects.
class Scene {
 public:
  Scene(std::string name, int buildIndex);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  const std::vector<std::unique_ptr<GameObject>>& rootObjects() const { return roots_; }
  // Finds an object by name anywhere in the scene, depth first; inactive ones included.
  GameObject* FindObject(const std::string& name) const;

 private:
  friend class GameObject;
  friend class SceneManager;
  // Runs OnDisable/OnDestroy on everything and frees it.
  void DestroyAll();

  std::string name_;
  int buildIndex_;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
