/*
 * Holds scene factories in a list whose positions are the build indices, and changes scenes in two
 * steps: LoadScene records an index, ApplyPendingLoad later consumes it and builds. The active and
 * the persistent scene are created on first request.
 */
#include "engine/scene/scene_manager.h"

#include "engine/platform/log.h"
#include "engine/scene/awake_scope.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace engine {

int SceneManager::Register(std::string name, Factory factory) {
  registry_.push_back({std::move(name), std::move(factory)});
  return static_cast<int>(registry_.size()) - 1;
}

void SceneManager::ClearRegistry() {
  registry_.clear();
}

void SceneManager::LoadScene(const std::string& name) {
  for (size_t i = 0; i < registry_.size(); ++i) {
    if (registry_[i].name == name) {
      // The first entry wins among equal names, and a later request replaces an earlier one.
      pending_ = static_cast<int>(i);
      return;
    }
  }
  Log::Error("LoadScene: no scene named \"{}\"", name);
}

void SceneManager::LoadScene(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(registry_.size())) {
    Log::Error("LoadScene: no scene with build index {}", buildIndex);
    return;
  }
  pending_ = buildIndex;
}

void SceneManager::ApplyPendingLoad() {
  if (!pending_) return;
  const int index = *pending_;
  // Cleared before Build, so a LoadScene made by the factory survives until the next call.
  pending_.reset();
  Build(index);
}

void SceneManager::Build(int buildIndex) {
  const Entry& entry = registry_[buildIndex];
  // The old scene is gone before the new one wakes, so its singletons read as absent.
  active_.reset();
  // Must be in place before the factory runs, because GameObject::Create puts roots into the
  // active scene.
  active_ = std::make_unique<Scene>(entry.name, buildIndex);
  // Components attached by the factory are deferred instead of waking one by one in a half-built
  // scene.
  AwakeScope scope;
  entry.factory();
}

Scene* SceneManager::GetActiveScene() {
  if (!active_) active_ = std::make_unique<Scene>("Untitled", -1);
  return active_.get();
}

Scene* SceneManager::PersistentScene() {
  if (!persistent_) persistent_ = std::make_unique<Scene>("DontDestroyOnLoad", -1);
  return persistent_.get();
}

void SceneManager::UnloadAll() {
  pending_.reset();
  active_.reset();
  persistent_.reset();
}

}  // namespace engine
