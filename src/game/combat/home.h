#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"
#include "game/combat/i_damagable.h"

namespace engine {
class AudioClip;
class AudioSource;
class CanvasGroup;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace game {

class HealthController;

// A base at one end of the battlefield. It stands in its side's unit list from the start of a
// battle, so the opposing units target it. Hits on the enemy's base pay coins; the first hit
// that empties a base plays its destruction and ends the battle.
class Home : public engine::Behaviour, public IDamagable {
 public:
  // Taken from the base's own object when it starts.
  engine::Ref<HealthController> healthController;
  // The base's picture layers; the first two shake and squash flat on destruction.
  std::vector<engine::Ref<engine::Transform>> homeParts;
  // Shown while the base is being destroyed.
  std::vector<engine::Ref<engine::ParticleSystem>> smokeFx;
  // Chunks flung out as the base breaks, and the heap of ruins that rises while it sinks, so a
  // fallen base leaves something behind instead of vanishing. Either may be absent.
  engine::Ref<engine::ParticleSystem> debrisFx;
  engine::Ref<engine::Transform> rubble;
  // True for the player's base, false for the enemy's.
  bool playerUnit = false;
  std::shared_ptr<engine::AudioClip> hitSound;
  std::shared_ptr<engine::AudioClip> dieSound;
  // Plays both sounds.
  engine::Ref<engine::AudioSource> audioSource;
  // The hit-flash overlay.
  engine::Ref<engine::CanvasGroup> hitCanvasGroup;

  // The destruction has begun; it never ends before the scene reloads.
  bool dead() const { return dead_; }

  // Back to full health: the base-health upgrade for the player's base, the enemy age's
  // configured health for the enemy's.
  void UpdateHealth();
  // Once the battle has ended at the other base, a late hit still pays its coin but leaves this
  // base standing as it is.
  void TakeDamage(float damage) override;
  // Ends the battle with this base's defeat; runs its sequence once only, and never after the
  // battle has ended at the other base.
  void Die() override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  // The battle is over and this base did not end it.
  bool EndedElsewhere() const;
  void DropCoin(float damage);
  void ShakeAndSquash();
  void RaiseRubble();
  // After the squash: the end window, or back to the menu from a dungeon.
  engine::Routine DeathRoutine();

  bool dead_ = false;
  engine::Subscription hpChanged_;
  engine::Subscription changeAge_;
  engine::Subscription dump_;
};

}  // namespace game
