#pragma once

#include <functional>
#include <map>
#include <string>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// The named factories ("prefabs") that the configuration refers to by name: each builds a fresh
// object hierarchy. The scene registers them when it is built.
class Templates {
 public:
  using Factory = std::function<engine::GameObject*(engine::Transform* parent)>;

  // A name that is already registered is replaced.
  static void Register(const std::string& name, Factory factory);
  static bool Has(const std::string& name);
  // Builds a copy under parent; its components wake once the whole hierarchy exists. An unknown
  // name logs an error and builds nothing (nullptr).
  static engine::GameObject* Instantiate(const std::string& name, engine::Transform* parent);
  // The same, placed at place's world position and rotation.
  static engine::GameObject* InstantiateAt(const std::string& name, engine::Transform* parent,
                                           const engine::Transform* place);
  static void Clear();

 private:
  static inline std::map<std::string, Factory> factories_;
};

}  // namespace game
