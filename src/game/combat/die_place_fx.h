#pragma once

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/behaviour.h"

namespace engine {
class CanvasGroup;
}  // namespace engine

namespace game {

// The mark left where a unit died: fades in, stays ten seconds and fades out. It is never
// destroyed; it stays, invisible, until the scene is reloaded.
class DiePlaceFX : public engine::Behaviour {
 public:
  engine::Ref<engine::CanvasGroup> canvasGroup;

 protected:
  void Start() override;

 private:
  engine::Routine Animate();
};

}  // namespace game
