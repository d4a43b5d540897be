#pragma once

#include "engine/core/object.h"

namespace engine {

class GameObject;
class Transform;

// Something attached to a GameObject. The lifecycle notifications are virtual here so that
// engine components (renderers, bodies) and scripted behaviours share one dispatch.
class Component : public Object {
 public:
  GameObject* gameObject() const { return gameObject_; }
  // Kept on the component: read on every frame by most of them.
  Transform* transform() const { return transform_; }

  template <typename T>
  T* GetComponent() const;

  // False for components switched off through Behaviour::enabled.
  virtual bool IsEnabled() const { return true; }
  // Enabled, awake and on an object active in the hierarchy.
  bool IsActiveAndEnabled() const { return enableNotified_; }

 protected:
  friend class GameObject;
  friend class Behaviour;
  friend class DestroyQueue;
  friend class AwakeScope;
  friend class Application;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  // Engine-side bookkeeping around the virtual notifications.
  void NotifyAwake();
  void NotifyEnable();
  void NotifyDisable();
  virtual void OnEnableInternal() {}
  virtual void OnDisableInternal() {}

  GameObject* gameObject_ = nullptr;
  Transform* transform_ = nullptr;
  bool awakened_ = false;
  bool enableNotified_ = false;
};

}  // namespace engine
