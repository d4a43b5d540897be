/*
 * Flags guard the lifecycle notifications, so Awake runs at most once and enable and disable
 * notifications alternate.
 */
#include "engine/scene/component.h"

#include "engine/scene/game_object.h"

namespace engine {

void Component::NotifyAwake() {
  if (awakened_) return;
  awakened_ = true;
  Awake();
}

void Component::NotifyEnable() {
  if (enableNotified_ || !IsEnabled() || IsDestroying()) return;
  enableNotified_ = true;
  OnEnableInternal();
  OnEnable();
}

void Component::NotifyDisable() {
  if (!enableNotified_) return;
  // Cleared before the callbacks, so a nested disable returns early.
  enableNotified_ = false;
  OnDisableInternal();
  OnDisable();
}

}  // namespace engine
