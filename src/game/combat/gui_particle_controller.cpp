/*
 * Starts the particle system and, on request, schedules the object's destruction; without a
 * particle system neither happens and the object stays.
 */
#include "game/combat/gui_particle_controller.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/game_object.h"

namespace game {

void GUIParticleController::Play(bool disable) {
  if (!particle) return;
  particle->Play();
  if (!disable) return;
  Invoke([this] { engine::GameObject::Destroy(gameObject()); }, particle->settings().duration);
}

}  // namespace game
