#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/pointer_handlers.h"

namespace engine {

// Takes the presses that land on its object's raycast target and does nothing with them, so they
// never bubble up to a button above it in the hierarchy (a lock drawn over a card).
class PressBlocker : public Behaviour, public IPointerDownHandler, public IPointerClickHandler {
 public:
  void OnPointerDown(const PointerEventData& /*event*/) override {}
  void OnPointerClick(const PointerEventData& /*event*/) override {}
};

}  // namespace engine
