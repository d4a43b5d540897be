/*
 * Tears a scene down in separate passes over its roots, and searches the tree by name, each object
 * before its children.
 */
#include "engine/scene/scene.h"

#include "engine/scene/game_object.h"

namespace engine {

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() {
  DestroyAll();
}

void Scene::DestroyAll() {
  // Everything is marked before the first callback runs, so code in OnDestroy already sees other
  // roots as going. Memory is freed last.
  for (size_t i = 0; i < roots_.size(); ++i) roots_[i]->MarkDestroyingRecursive();
  for (size_t i = 0; i < roots_.size(); ++i) roots_[i]->NotifyDestroyRecursive();
  roots_.clear();
}

namespace {
GameObject* FindIn(const std::vector<std::unique_ptr<GameObject>>& list, const std::string& name) {
  for (const auto& object : list) {
    if (object->name() == name) return object.get();
    if (auto* found = FindIn(object->children(), name)) return found;
  }
  return nullptr;
}
}  // namespace

GameObject* Scene::FindObject(const std::string& name) const {
  return FindIn(roots_, name);
}

}  // namespace engine
