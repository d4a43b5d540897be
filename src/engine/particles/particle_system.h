#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/particles/particle_settings.h"
#include "engine/render/graphic.h"
#include "engine/render/render_context.h"

namespace engine {

class Sprite;

// Emits, moves and draws particles as one batch of textured quads. Particles live in a pool
// sized by maxParticles: nothing is allocated per particle.
class ParticleSystem : public Graphic {
 public:
  struct Particle {
    // In the emitter's space or the canvas, after simulationSpace.
    glm::vec2 position;
    glm::vec2 velocity;
    float age;
    float lifetime;
    float startSize;
  };

  ParticleSystem();

  // Changes take effect from the next emission (the pool grows at the next emission).
  ParticleSettings& settings() { return settings_; }
  const ParticleSettings& settings() const { return settings_; }
  // The particle image; a soft round dot unless set.
  void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }

  // Starts a new cycle unless already playing.
  void Play();
  // Stops emitting; live particles play out unless clear.
  void Stop(bool clear = false);
  void Clear() { particles_.clear(); }
  // Playing until stopped, or, for a system that does not loop, until its duration has passed
  // and its last particle has died.
  bool isPlaying() const;
  bool isEmitting() const { return emitting_; }
  // Emits count particles now, playing or not (up to maxParticles).
  void Emit(int count);
  // Advances the system by seconds, as Update does with the frame's scaled delta.
  void Simulate(float seconds);

  int particleCount() const { return static_cast<int>(particles_.size()); }
  std::span<const Particle> particles() const { return particles_; }
  // The colour and size a particle is drawn with now.
  glm::vec4 ColorOf(const Particle& particle) const;
  float SizeOf(const Particle& particle) const;
  // Seconds into the current cycle.
  float time() const { return time_; }

  void Draw(RenderContext& context) override;

 protected:
  void OnEnable() override;
  // A pooled effect that comes back starts clean.
  void OnDisable() override { Stop(true); }
  void Update() override;

 private:
  void Age(float seconds);
  void EmitOverTime(float seconds);
  void EmitOne(const glm::mat4& emitter);
  float NextFloat();
  float Pick(const FloatRange& range);

  ParticleSettings settings_;
  std::shared_ptr<Sprite> sprite_;
  std::vector<Particle> particles_;
  std::vector<Vertex> vertices_;
  float time_ = 0.0f;
  float rateCarry_ = 0.0f;
  bool playing_ = false;
  bool emitting_ = false;
  uint32_t random_ = 0;
};

}  // namespace engine
