/*
 * Samples a track at a given time, holding the end values outside its keys.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

#include <glm/common.hpp>

namespace engine {

glm::vec3 AnimationTrack::Evaluate(float time) const {
  if (keys.empty()) return glm::vec3(0.0f);
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // Time now lies strictly between the first and last key, so next has a predecessor and the
  // divisor is positive. Keys at 1 and 3 sampled at 1.5 give f = 0.25, or 0.15625 when smoothed.
  const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                     [](float t, const Keyframe& key) { return t < key.time; });
  const Keyframe& a = *(next - 1);
  const Keyframe& b = *next;
  float f = (time - a.time) / (b.time - a.time);
  if (interpolation == Interpolation::Smooth) f = f * f * (3.0f - 2.0f * f);
  return glm::mix(a.value, b.value, f);
}

}  // namespace engine
