#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/scene.h"

namespace engine {

// Scenes are built by registered factories, in build-index order. Loading replaces the active
// scene at the end of the frame; objects marked DontDestroyOnLoad live in a scene of their own.
class SceneManager {
 public:
  using Factory = std::function<void()>;

  // Returns the build index.
  static int Register(std::string name, Factory factory);
  static void ClearRegistry();

  static void LoadScene(const std::string& name);
  static void LoadScene(int buildIndex);
  static bool LoadPending() { return pending_.has_value(); }
  // Called by the Application at the end of a frame.
  static void ApplyPendingLoad();

  static Scene* GetActiveScene();
  static Scene* PersistentScene();
  static int sceneCountInBuildSettings() { return static_cast<int>(registry_.size()); }
  // Destroys every scene, the persistent one included (quit, in-process restart, tests).
  static void UnloadAll();

 private:
  struct Entry {
    std::string name;
    Factory factory;
  };
  static void Build(int buildIndex);

  static inline std::vector<Entry> registry_;
  static inline std::unique_ptr<Scene> active_;
  static inline std::unique_ptr<Scene> persistent_;
  static inline std::optional<int> pending_;
};

}  // namespace engine
