#pragma once

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace engine {
class AudioSource;
class Button;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace app::sample {

// The sample's one script: a press of the button plays the click, slides the tweened box to the
// other side and bursts sparks. Reports its press count to the automation dump as "sample".
class SampleController : public engine::Behaviour {
 public:
  // Wired by the scene builder before Awake.
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Transform> tweened;
  engine::Ref<engine::AudioSource> clickSound;
  engine::Ref<engine::ParticleSystem> sparks;

  int presses() const { return presses_; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void OnPress();

  int presses_ = 0;
  engine::Subscription dumpMember_;
};

}  // namespace app::sample
