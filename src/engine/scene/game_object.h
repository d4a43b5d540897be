#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace engine {

class Scene;

// A named node of the scene hierarchy. Owns its components and its children.
class GameObject : public Object {
 public:
  // Creates an object under parent, or as a root of the active scene.
  static GameObject* Create(std::string name, Transform* parent = nullptr);
  // Same, with a Transform subtype (RectTransform for interface objects).
  template <typename TTransform>
  static GameObject* CreateWith(std::string name, Transform* parent = nullptr) {
    return CreateWithTransform(std::move(name), std::make_unique<TTransform>(), parent);
  }
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  Transform* transform() const { return transform_; }
  Scene* scene() const { return scene_; }

  // Bumped whenever any object gains a component, moves to another parent or starts being
  // destroyed: what is worked out from an object's ancestors' components holds while it stays.
  static uint64_t structureVersion() { return structureVersion_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  template <typename T, typename... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
  }
  template <typename T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) return t;
    return nullptr;
  }
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (const auto& child : children_)
      if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <typename T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) out.push_back(t);
    for (const auto& child : children_) child->GetComponentsInChildren(out, includeInactive);
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  GameObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }

  // Marks the object (with its children) for destruction at the end of the frame.
  static void Destroy(GameObject* object);
  static void Destroy(Component* component);
  // Keeps a root object (or the root above it) alive across scene loads.
  static void DontDestroyOnLoad(GameObject* object);
  // Finds an active object by name in every loaded scene, depth first.
  static GameObject* Find(const std::string& name);

 private:
  friend class Transform;
  friend class Scene;
  friend class SceneManager;
  friend class DestroyQueue;
  friend class AwakeScope;

  GameObject(std::string name, std::unique_ptr<Transform> transform);
  static GameObject* CreateWithTransform(std::string name, std::unique_ptr<Transform> transform,
                                         Transform* parent);
  void Attach(std::unique_ptr<Component> component);
  void MoveTo(GameObject* newParent, Scene* newScene);
  std::unique_ptr<GameObject> DetachFromOwner();
  std::vector<std::unique_ptr<GameObject>>& OwnerList();
  void RefreshActiveInHierarchy();
  void AwakeAll();
  void MarkDestroyingRecursive();
  void NotifyDestroyRecursive();
  void SetSceneRecursive(Scene* scene);

  std::string name_;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<GameObject>> children_;
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  static inline uint64_t structureVersion_ = 0;
};

template <typename T>
T* Component::GetComponent() const {
  return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}

}  // namespace engine
