#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/particles/gradient.h"

namespace engine {

// A value picked evenly between min and max for each particle.
struct FloatRange {
  float min = 0.0f;
  float max = 0.0f;
};

struct ParticleBurst {
  // Seconds into each cycle of the system.
  float time = 0.0f;
  int count = 10;
};

enum class ParticleShapeType {
  // From the emitter's origin in every direction.
  Point,
  // From anywhere inside radius, straight outwards.
  Circle,
  // Within angle degrees either side of the emitter's up axis, from a base of radius.
  Cone,
};

struct ParticleShape {
  ParticleShapeType type = ParticleShapeType::Cone;
  float radius = 0.0f;
  float angle = 25.0f;
};

// Local particles move with the emitter (and its axes); world particles stay where they were
// born.
enum class ParticleSpace { Local, World };

// How a particle system emits and how its particles change. Sizes and distances are canvas
// pixels, times seconds of scaled time.
struct ParticleSettings {
  float duration = 5.0f;
  bool looping = true;
  bool playOnAwake = true;
  int maxParticles = 1000;
  ParticleSpace simulationSpace = ParticleSpace::Local;

  FloatRange startLifetime{1.0f, 1.0f};
  FloatRange startSpeed{100.0f, 100.0f};
  FloatRange startSize{16.0f, 16.0f};
  glm::vec4 startColor{1.0f};
  ColorGradient colorOverLifetime;
  SizeCurve sizeOverLifetime;
  // Canvas px/s², in the emitter's axes for local particles.
  glm::vec2 gravity{0.0f};

  // Particles per second while emitting.
  float rateOverTime = 10.0f;
  std::vector<ParticleBurst> bursts;
  ParticleShape shape;
  // 0 picks a seed from the system's identity.
  uint32_t randomSeed = 0;
};

}  // namespace engine
