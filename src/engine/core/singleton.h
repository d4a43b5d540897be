#pragma once

#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"

namespace engine {

// The manager family. Instance reads as absent once its object has been freed, so the copy of a
// scene manager that wakes after a reload registers normally.
template <typename T>
class StaticInstance : public Behaviour {
 public:
  static T* Instance() { return instance_.Get(); }

 protected:
  // Registration runs here; managers put their wake-up work in OnAwake, which only the
  // registered copy receives.
  void Awake() final {
    if (Register()) OnAwake();
  }
  virtual void OnAwake() {}
  virtual bool Register() {
    instance_ = static_cast<T*>(this);
    return true;
  }
  // Overrides call this first: the registration is gone before their own quit work runs.
  void OnApplicationQuit() override {
    if (instance_.Get() == this) instance_.Reset();
    GameObject::Destroy(gameObject());
  }
  static bool HasLiveInstance(const StaticInstance* self) {
    T* current = instance_.Get();
    return current && current != self;
  }

 private:
  static inline Ref<T> instance_;
};

// A second copy destroys its own object; the registered instance stays.
template <typename T>
class Singleton : public StaticInstance<T> {
 protected:
  bool Register() override {
    if (StaticInstance<T>::HasLiveInstance(this)) {
      GameObject::Destroy(this->gameObject());
      return false;
    }
    return StaticInstance<T>::Register();
  }
};

// Like Singleton, and the first copy survives scene loads.
template <typename T>
class PersistentSingleton : public Singleton<T> {
 protected:
  bool Register() override {
    if (!Singleton<T>::Register()) return false;
    GameObject::DontDestroyOnLoad(this->gameObject());
    return true;
  }
};

}  // namespace engine
