#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

namespace engine {

enum class AnimatedProperty {
  LocalPosition,
  // Degrees about Z, in the key's value.z; the local rotation becomes that turn alone.
  RotationZ,
  LocalScale,
};

enum class Interpolation { Linear, Smooth };

struct Keyframe {
  float time = 0.0f;
  glm::vec3 value{0.0f};
};

// One property of one transform below the animator, found by a path of child names such as
// "Body/Arm" ("" is the animator's own transform).
struct AnimationTrack {
  std::string path;
  AnimatedProperty property = AnimatedProperty::LocalPosition;
  Interpolation interpolation = Interpolation::Linear;
  // Sorted by time; before the first and after the last key the value holds.
  std::vector<Keyframe> keys;

  glm::vec3 Evaluate(float time) const;
};

// Reached when the playhead passes time. In a looping clip, times in [0, duration) fire once per
// cycle; in a clip that ends, an event at (or after) the duration fires when it ends.
struct AnimationEvent {
  float time = 0.0f;
  std::string name;
};

// A procedural animation, built in code or from designer data; shared between animators.
struct AnimationClip {
  float duration = 1.0f;
  bool loop = false;
  std::vector<AnimationTrack> tracks;
  std::vector<AnimationEvent> events;
};

}  // namespace engine
