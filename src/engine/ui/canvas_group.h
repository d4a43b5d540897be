#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace engine {

class GameObject;

// Fades and locks a whole subtree. Groups multiply down the hierarchy: a child's effective alpha
// is the product of every group above it, and one group with interactable or blocksRaycasts off
// switches that off for everything below it.
class CanvasGroup : public Component {
 public:
  float alpha() const { return alpha_; }
  void SetAlpha(float alpha);
  bool interactable() const { return interactable_; }
  ~CanvasGroup() override;
  void SetInteractable(bool value) {
    if (value == interactable_) return;
    ++locksVersion_;
    lockedGroups_ += value ? -1 : 1;
    interactable_ = value;
  }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool value) {
    if (value != blocksRaycasts_) ++locksVersion_;
    blocksRaycasts_ = value;
  }
  // Bumped whenever a group's interactable or blocksRaycasts changes; with
  // GameObject::structureVersion it says when AllowsInteraction may answer otherwise.
  static uint64_t locksVersion() { return locksVersion_; }

  // Over the groups on object and its ancestors.
  static float EffectiveAlpha(const GameObject* object);
  static bool AllowsInteraction(const GameObject* object);
  static bool AllowsRaycasts(const GameObject* object);

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  static inline uint64_t locksVersion_ = 0;
  // Live groups with interactable off: with none, no walk up the hierarchy is needed.
  static inline int64_t lockedGroups_ = 0;
};

}  // namespace engine
