#pragma once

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
  void SetInteractable(bool value) { interactable_ = value; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }

  // Over the groups on object and its ancestors.
  static float EffectiveAlpha(const GameObject* object);
  static bool AllowsInteraction(const GameObject* object);
  static bool AllowsRaycasts(const GameObject* object);

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
};

}  // namespace engine
