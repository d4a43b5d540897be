#pragma once

#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace game {

// A particle burst on the battle canvas (the blood of a dying unit).
class GUIParticleController : public engine::Behaviour {
 public:
  engine::Ref<engine::ParticleSystem> particle;

  // Called right after instantiation. With disable, the object destroys itself once the particle
  // system's duration has passed.
  void Play(bool disable);
};

}  // namespace game
