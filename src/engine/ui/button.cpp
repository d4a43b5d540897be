/*
 * Turns pointer events into clicks and a tint on the target graphic. Handlers and setters change
 * state, then ApplyTint works the colour out afresh from that state, the hovered object and the
 * canvas groups above. The groups' answer is cached against two version counters, because Update
 * asks again every frame.
 */
#include "engine/ui/button.h"

#include "engine/render/graphic.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"

namespace engine {

void Button::SetInteractable(bool value) {
  interactable_ = value;
  // Dropped so that a button locked during a press is not tinted as pressed when unlocked.
  if (!value) pressed_ = false;
  ApplyTint();
}

bool Button::IsInteractable() const {
  return interactable_ && IsActiveAndEnabled() && GroupsAllowInteraction();
}

bool Button::GroupsAllowInteraction() const {
  const uint64_t now[2] = {GameObject::structureVersion(), CanvasGroup::locksVersion()};
  // The stamps start at ~0 and locksVersion at 0, so the first call asks the groups.
  if (now[0] != groupsCheckedAt_[0] || now[1] != groupsCheckedAt_[1]) {
    groupsAllow_ = CanvasGroup::AllowsInteraction(gameObject());
    groupsCheckedAt_[0] = now[0];
    groupsCheckedAt_[1] = now[1];
  }
  return groupsAllow_;
}

void Button::SetTargetGraphic(Graphic* graphic) {
  if (Graphic* old = targetGraphic_.Get()) old->SetTint(glm::vec4(1.0f));
  targetGraphic_ = graphic;
  ApplyTint();
}

void Button::SetColors(const ColorBlock& colors) {
  colors_ = colors;
  ApplyTint();
}

void Button::OnPointerDown(const PointerEventData& /*event*/) {
  if (!IsInteractable()) return;
  pressed_ = true;
  ApplyTint();
}

void Button::OnPointerUp(const PointerEventData& /*event*/) {
  pressed_ = false;
  ApplyTint();
}

void Button::OnPointerClick(const PointerEventData& /*event*/) {
  if (IsInteractable()) onClick.Invoke();
}

void Button::Awake() {
  if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
  ApplyTint();
}

void Button::OnEnable() {
  ApplyTint();
}

void Button::OnDisable() {
  pressed_ = false;
  // ApplyTint does nothing unless the button is active and enabled, so the tint is set directly.
  if (Graphic* graphic = targetGraphic_.Get()) graphic->SetTint(colors_.normalColor);
}

// Every frame: a canvas group above may have changed.
void Button::Update() {
  ApplyTint();
}

void Button::ApplyTint() {
  Graphic* graphic = targetGraphic_.Get();
  if (!graphic || !IsActiveAndEnabled()) return;
  // Disabled wins over pressed, and pressed over highlighted.
  if (!IsInteractable())
    graphic->SetTint(colors_.disabledColor);
  else if (pressed_)
    graphic->SetTint(colors_.pressedColor);
  else
    graphic->SetTint(EventSystem::hovered() == gameObject() ? colors_.highlightedColor
                                                            : colors_.normalColor);
}

}  // namespace engine
