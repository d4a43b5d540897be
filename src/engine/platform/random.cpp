#include "engine/platform/random.h"

#include <cmath>
#include <mutex>
#include <random>

#include <glm/geometric.hpp>

namespace engine {
namespace {

struct RandomState {
  std::mutex mutex;
  bool seeded = false;
  // mt19937_64's output is fixed by the standard; every mapping below is our own arithmetic,
  // because std distributions differ between standard libraries.
  std::mt19937_64 engine;
};

// Takes the lock and seeds from the OS on first use.
class SeededEngine {
 public:
  SeededEngine() : state_(State()), lock_(state_.mutex) {
    if (!state_.seeded) {
      std::random_device device;
      state_.engine.seed((static_cast<std::uint64_t>(device()) << 32) | device());
      state_.seeded = true;
    }
  }

  static RandomState& State() {
    static RandomState state;
    return state;
  }

  std::uint64_t Next() { return state_.engine(); }

  float Unit() {
    // 24 bits fill a float's mantissa; dividing by 2^24 - 1 makes 1 reachable.
    constexpr float kMax = static_cast<float>((1u << 24) - 1);
    return static_cast<float>(Next() >> 40) / kMax;
  }

  float Signed() { return Unit() * 2.0f - 1.0f; }

 private:
  RandomState& state_;
  std::lock_guard<std::mutex> lock_;
};

}  // namespace

void Random::Seed(std::uint64_t seed) {
  RandomState& state = SeededEngine::State();
  std::lock_guard lock(state.mutex);
  state.engine.seed(seed);
  state.seeded = true;
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (minInclusive >= maxExclusive) return minInclusive;
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) -
                                                        static_cast<std::int64_t>(minInclusive));
  // Rejecting the short last block keeps every value equally likely.
  const std::uint64_t threshold = (0 - span) % span;
  SeededEngine engine;
  std::uint64_t draw = engine.Next();
  while (draw < threshold) draw = engine.Next();
  return static_cast<int>(static_cast<std::int64_t>(minInclusive) +
                          static_cast<std::int64_t>(draw % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
  // std::lerp is exact at both ends and monotonic, so the result never leaves the range.
  return std::lerp(minInclusive, maxInclusive, Value());
}

float Random::Value() {
  return SeededEngine().Unit();
}

glm::vec2 Random::InsideUnitCircle() {
  SeededEngine engine;
  while (true) {
    const glm::vec2 point(engine.Signed(), engine.Signed());
    if (glm::dot(point, point) <= 1.0f) return point;
  }
}

glm::vec3 Random::InsideUnitSphere() {
  SeededEngine engine;
  while (true) {
    const glm::vec3 point(engine.Signed(), engine.Signed(), engine.Signed());
    if (glm::dot(point, point) <= 1.0f) return point;
  }
}

glm::vec3 Random::OnUnitSphere() {
  SeededEngine engine;
  while (true) {
    const glm::vec3 point(engine.Signed(), engine.Signed(), engine.Signed());
    const float lengthSquared = glm::dot(point, point);
    // Points near the centre have no reliable direction.
    if (lengthSquared <= 1.0f && lengthSquared > 1e-6f) return point / std::sqrt(lengthSquared);
  }
}

}  // namespace engine
