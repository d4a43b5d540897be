#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/tween/tween.h"

namespace engine {

class Transform;

// Makes tweens. Each starts playing on its own with the next tween update (scaled time, OutQuad,
// one loop) and reads its start value when it starts. Transform tweens target their transform;
// getter/setter tweens target what SetTarget names (UI fades, fill amounts, volumes...).
class Tweens {
 public:
  static Tween Move(Transform* transform, const glm::vec3& end, float duration);
  static Tween LocalMove(Transform* transform, const glm::vec3& end, float duration);
  // Euler angles in degrees; turns the shortest way to them.
  static Tween Rotate(Transform* transform, const glm::vec3& endEuler, float duration);
  static Tween LocalRotate(Transform* transform, const glm::vec3& endEuler, float duration);
  static Tween RotateQuaternion(Transform* transform, const glm::quat& end, float duration);
  static Tween Scale(Transform* transform, const glm::vec3& end, float duration);
  static Tween Scale(Transform* transform, float end, float duration);

  static Tween To(std::function<float()> getter, std::function<void(float)> setter, float end,
                  float duration);
  static Tween To(std::function<glm::vec2()> getter, std::function<void(glm::vec2)> setter,
                  const glm::vec2& end, float duration);
  static Tween To(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                  const glm::vec3& end, float duration);
  // Colours as (r, g, b, a).
  static Tween To(std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter,
                  const glm::vec4& end, float duration);

  // Swings the local position/scale out along punch and back, vibrato half-swings a second,
  // ending exactly at the start value. Elasticity 0..1: how far the swings go back past it.
  static Tween PunchPosition(Transform* transform, const glm::vec3& punch, float duration,
                             int vibrato = 10, float elasticity = 1);
  static Tween PunchScale(Transform* transform, const glm::vec3& punch, float duration,
                          int vibrato = 10, float elasticity = 1);
  // punch in Euler degrees, on the local rotation.
  static Tween PunchRotation(Transform* transform, const glm::vec3& punch, float duration,
                             int vibrato = 10, float elasticity = 1);

  // Shakes the local position/rotation (Euler degrees)/scale randomly within strength, vibrato
  // shakes a second, each off the straight way back by up to randomness degrees; ends at the
  // start value. A float strength shakes every axis.
  static Tween ShakePosition(Transform* transform, const glm::vec3& strength, float duration,
                             int vibrato = 10, float randomness = 90, bool fadeOut = true);
  static Tween ShakePosition(Transform* transform, float strength, float duration, int vibrato = 10,
                             float randomness = 90, bool fadeOut = true);
  static Tween ShakeRotation(Transform* transform, const glm::vec3& strength, float duration,
                             int vibrato = 10, float randomness = 90, bool fadeOut = true);
  static Tween ShakeRotation(Transform* transform, float strength, float duration, int vibrato = 10,
                             float randomness = 90, bool fadeOut = true);
  static Tween ShakeScale(Transform* transform, const glm::vec3& strength, float duration,
                          int vibrato = 10, float randomness = 90, bool fadeOut = true);
  static Tween ShakeScale(Transform* transform, float strength, float duration, int vibrato = 10,
                          float randomness = 90, bool fadeOut = true);

  // Moves the world position to end with the tween's ease while Y arcs numJumps times by
  // jumpPower (in linear time); lands exactly on end.
  static Tween Jump(Transform* transform, const glm::vec3& end, float jumpPower, int numJumps,
                    float duration);
};

}  // namespace engine
