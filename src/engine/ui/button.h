#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/pointer_handlers.h"

namespace engine {

class Graphic;

// The tint a button gives its target graphic in each state.
struct ColorBlock {
  glm::vec4 normalColor{1.0f};
  // Under a hovering mouse.
  glm::vec4 highlightedColor{0.88f, 0.88f, 0.88f, 1.0f};
  glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

// A pressable widget: a click (press and release on it) runs onClick while it is interactable.
// Its target graphic (by default the Graphic on the same object) is tinted normal, highlighted
// (a mouse hovers over it), pressed or disabled.
class Button : public Behaviour,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
 public:
  ActionList onClick;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool value);
  // interactable, active and enabled, and no canvas group above forbids interaction.
  bool IsInteractable() const;
  bool isPressed() const { return pressed_; }

  Graphic* targetGraphic() const { return targetGraphic_.Get(); }
  void SetTargetGraphic(Graphic* graphic);
  const ColorBlock& colors() const { return colors_; }
  void SetColors(const ColorBlock& colors);

  void OnPointerDown(const PointerEventData& event) override;
  void OnPointerUp(const PointerEventData& event) override;
  void OnPointerClick(const PointerEventData& event) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void ApplyTint();
  // CanvasGroup::AllowsInteraction for this object, worked out again only when a group or the
  // hierarchy changed: buttons ask every frame.
  bool GroupsAllowInteraction() const;

  Ref<Graphic> targetGraphic_;
  ColorBlock colors_;
  bool interactable_ = true;
  bool pressed_ = false;
  mutable uint64_t groupsCheckedAt_[2] = {~0ull, ~0ull};
  mutable bool groupsAllow_ = true;
};

}  // namespace engine
