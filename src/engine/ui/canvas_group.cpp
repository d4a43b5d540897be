/*
 * Answers alpha, interaction and raycast queries by walking from an object, itself included, up
 * through its parents. Alpha needs the whole walk, while the permission checks stop at the first
 * group that forbids.
 */
#include "engine/ui/canvas_group.h"

#include <algorithm>

#include "engine/scene/game_object.h"

namespace engine {

void CanvasGroup::SetAlpha(float alpha) {
  alpha_ = std::clamp(alpha, 0.0f, 1.0f);
}

float CanvasGroup::EffectiveAlpha(const GameObject* object) {
  float alpha = 1;
  for (; object; object = object->parent())
    if (auto* group = object->GetComponent<CanvasGroup>()) alpha *= group->alpha();
  return alpha;
}

CanvasGroup::~CanvasGroup() {
  // Takes back what SetInteractable(false) counted; otherwise the count could not return to 0 and
  // AllowsInteraction would lose its shortcut.
  if (!interactable_) --lockedGroups_;
}

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
  if (lockedGroups_ == 0) return true;
  for (; object; object = object->parent())
    if (auto* group = object->GetComponent<CanvasGroup>(); group && !group->interactable())
      return false;
  return true;
}

bool CanvasGroup::AllowsRaycasts(const GameObject* object) {
  for (; object; object = object->parent())
    if (auto* group = object->GetComponent<CanvasGroup>(); group && !group->blocksRaycasts())
      return false;
  return true;
}

}  // namespace engine
