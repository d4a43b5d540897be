/*
 * Runs a pool of particles through emission, ageing and drawing. Update passes the frame's delta
 * to Simulate, which first ages the live particles and then, while emitting, lets EmitOverTime
 * work out the bursts and the steady rate due in that step. Both go through Emit, which enforces
 * the pool limit and calls EmitOne for each particle. Draw turns the pool into quads without
 * changing it. All random values come from one generator state, so the order of the draws decides
 * what a fixed seed produces.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/time.h"
#include "engine/particles/soft_dot.h"
#include "engine/render/sprite.h"
#include "engine/scene/transform.h"

namespace engine {

namespace {

// Keeps age / lifetime in ColorOf and SizeOf from dividing by zero.
constexpr float kShortestLifetime = 1e-3f;
// EmitOverTime subtracts the cycle until the step is used up; a zero cycle would loop forever.
constexpr float kShortestCycle = 1e-3f;

}  // namespace

ParticleSystem::ParticleSystem() : sprite_(SoftDot()) {
  SetRaycastTarget(false);
}

void ParticleSystem::Play() {
  // A one-shot system can be played again once its last particle is gone, but not while particles
  // are still playing out after the emission ended. After Stop it restarts at once, even with live
  // particles.
  if (isPlaying()) return;
  playing_ = true;
  emitting_ = true;
  time_ = 0.0f;
  rateCarry_ = 0.0f;
  // Restarting the sequence makes each run draw the same numbers; with seed 0 the generator
  // carries on from where it was.
  if (settings_.randomSeed != 0) random_ = settings_.randomSeed;
}

// Without clear, Simulate keeps ageing the remaining particles, because only emission depends on
// emitting_.
void ParticleSystem::Stop(bool clear) {
  playing_ = false;
  emitting_ = false;
  if (clear) Clear();
}

bool ParticleSystem::isPlaying() const {
  return playing_ && (emitting_ || !particles_.empty());
}

void ParticleSystem::Emit(int count) {
  // A negative maxParticles counts as zero, so nothing is emitted.
  const auto capacity = static_cast<size_t>(std::max(settings_.maxParticles, 0));
  if (particles_.capacity() < capacity) {
    particles_.reserve(capacity);
    vertices_.reserve(capacity * 4);
  }
  const glm::mat4& emitter = transform()->localToWorldMatrix();
  for (int i = 0; i < count && particles_.size() < capacity; ++i) EmitOne(emitter);
}

void ParticleSystem::Simulate(float seconds) {
  if (seconds <= 0.0f) return;
  // Ageing comes first so that particles born in this step start at age zero, unmoved.
  Age(seconds);
  if (emitting_) EmitOverTime(seconds);
}

glm::vec4 ParticleSystem::ColorOf(const Particle& particle) const {
  return settings_.startColor *
         settings_.colorOverLifetime.Evaluate(particle.age / particle.lifetime);
}

float ParticleSystem::SizeOf(const Particle& particle) const {
  return particle.startSize * settings_.sizeOverLifetime.Evaluate(particle.age / particle.lifetime);
}

void ParticleSystem::OnEnable() {
  if (settings_.playOnAwake) Play();
}

void ParticleSystem::Update() {
  Simulate(Time::deltaTime());
}

void ParticleSystem::Age(float seconds) {
  const glm::vec2 pull = settings_.gravity * seconds;
  for (size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.age += seconds;
    if (p.age >= p.lifetime) {
      // The last particle fills the gap and i stays put, so the moved one is aged in this same
      // pass. Removal is cheap but does not keep the particles in order.
      p = particles_.back();
      particles_.pop_back();
      continue;
    }
    p.velocity += pull;
    p.position += p.velocity * seconds;
    ++i;
  }
}

// Splits the step at cycle ends. With a duration of 5, time_ at 4.9 and a step of 0.3, the first
// pass covers 4.9 to 5 and the second 0 to 0.2.
void ParticleSystem::EmitOverTime(float seconds) {
  const float cycle = std::max(settings_.duration, kShortestCycle);
  float from = time_;
  float to = time_ + seconds;
  for (;;) {
    const float end = std::min(to, cycle);
    // The interval includes its start but not its end, so a burst on the seam between two steps
    // fires once. A burst at or past the cycle's length never fires.
    for (const auto& burst : settings_.bursts)
      if (burst.time >= from && burst.time < end) Emit(burst.count);
    // Carries the fraction of a particle over to later steps: a rate of 10 at 60 steps a second
    // adds about 0.17 each time, so one particle is due roughly every sixth step. Those that a
    // full pool turns away are not made up for.
    rateCarry_ += settings_.rateOverTime * (end - from);
    const int due = static_cast<int>(rateCarry_);
    rateCarry_ -= static_cast<float>(due);
    Emit(due);
    if (to < cycle) {
      time_ = to;
      return;
    }
    if (!settings_.looping) {
      time_ = cycle;
      emitting_ = false;
      return;
    }
    to -= cycle;
    from = 0.0f;
  }
}

void ParticleSystem::EmitOne(const glm::mat4& emitter) {
  const ParticleShape& shape = settings_.shape;
  glm::vec2 position(0.0f);
  glm::vec2 direction(0.0f, 1.0f);
  switch (shape.type) {
    case ParticleShapeType::Point: {
      const float a = NextFloat() * glm::two_pi<float>();
      direction = {std::cos(a), std::sin(a)};
      break;
    }
    case ParticleShapeType::Circle: {
      const float a = NextFloat() * glm::two_pi<float>();
      direction = {std::cos(a), std::sin(a)};
      // The square root spreads births evenly over the disc instead of crowding the centre: a draw
      // of 0.25 lands at half the radius, which encloses a quarter of the area.
      position = direction * (std::sqrt(NextFloat()) * shape.radius);
      break;
    }
    case ParticleShapeType::Cone: {
      const float a = glm::radians(shape.angle) * (2.0f * NextFloat() - 1.0f);
      // Maps the draw to -angle..angle, so 25 opens a cone 50 degrees wide; zero points along +y.
      direction = {-std::sin(a), std::cos(a)};
      position = {(2.0f * NextFloat() - 1.0f) * shape.radius, 0.0f};
      break;
    }
  }
  const float speed = Pick(settings_.startSpeed);
  if (settings_.simulationSpace == ParticleSpace::World) {
    position = glm::vec2(emitter * glm::vec4(position, 0.0f, 1.0f));
    // A w of 0 leaves out the emitter's translation, which must not bend a direction. Normalising
    // below keeps its scale out of the speed, and a zero-length result keeps the unturned
    // direction.
    const glm::vec2 turned(emitter * glm::vec4(direction, 0.0f, 0.0f));
    if (glm::length(turned) > 0.0f) direction = glm::normalize(turned);
  }
  // Braces evaluate left to right, so lifetime is drawn before size; reordering would change what
  // a given seed produces.
  particles_.push_back({position, direction * speed, 0.0f,
                        std::max(Pick(settings_.startLifetime), kShortestLifetime),
                        Pick(settings_.startSize)});
}

float ParticleSystem::NextFloat() {
  // Zero means not seeded yet, and xorshift could never leave it; the | 1u keeps the derived seed
  // from being zero.
  if (random_ == 0) {
    random_ = settings_.randomSeed != 0 ? settings_.randomSeed
                                        : static_cast<uint32_t>(GetInstanceID() * 2654435761u) | 1u;
  }
  // xorshift32: small, fast and the same everywhere.
  random_ ^= random_ << 13;
  random_ ^= random_ >> 17;
  random_ ^= random_ << 5;
  // The top 24 bits fit a float exactly, so the result lies in 0..1 and never reaches 1.
  return static_cast<float>(random_ >> 8) * (1.0f / 16777216.0f);
}

float ParticleSystem::Pick(const FloatRange& range) {
  return range.min + (range.max - range.min) * NextFloat();
}

void ParticleSystem::Draw(RenderContext& context) {
  if (particles_.empty() || !sprite_) return;
  const Texture* texture = context.TextureOf(*sprite_, glm::vec2(settings_.startSize.max));
  if (!texture) return;
  const glm::mat4& world = transform()->localToWorldMatrix();
  const bool local = settings_.simulationSpace == ParticleSpace::Local;
  // Takes only the lengths of the emitter's axes: its scale resizes local particles, but their
  // quads stay upright when it turns.
  const glm::vec2 scale =
      local ? glm::vec2(glm::length(glm::vec2(world[0])), glm::length(glm::vec2(world[1])))
            : glm::vec2(1.0f);
  const glm::vec4 tint = drawColor();
  vertices_.clear();
  for (const Particle& p : particles_) {
    const glm::vec2 centre =
        local ? glm::vec2(world * glm::vec4(p.position, 0.0f, 1.0f)) : p.position;
    const glm::vec2 half = scale * (SizeOf(p) * 0.5f);
    const glm::vec4 color = ColorOf(p) * tint;
    // The four corners go round the quad in order, starting at texture corner 0,0.
    vertices_.push_back({centre - half, {0, 0}, color});
    vertices_.push_back({{centre.x + half.x, centre.y - half.y}, {1, 0}, color});
    vertices_.push_back({centre + half, {1, 1}, color});
    vertices_.push_back({{centre.x - half.x, centre.y + half.y}, {0, 1}, color});
  }
  context.DrawQuads(texture, vertices_);
}

}  // namespace engine
