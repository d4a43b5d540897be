/*
 * Builds a close-combat swing as one tween sequence of wind-up, strike and return, with the
 * callback queued after the strike so that it runs before the weapon goes back, and wraps Euler
 * angles into one turn.
 */
#include "game/combat/weapon_swing.h"

#include <cmath>

#include "engine/tween/tweens.h"

namespace game {

namespace {

constexpr float kStrikeDuration = 0.15f;
constexpr float kReturnDuration = 0.4f;

// The rotation step, with the lunge joined to it when the pose has one.
void AppendStep(engine::Sequence& sequence, engine::Transform* weapon, const WeaponPose& pose,
                float duration, engine::Ease ease) {
  // Append places the rotation after everything queued so far, and Join then runs the move
  // alongside that rotation, so the rotation has to be added first.
  sequence.Append(engine::Tweens::LocalRotate(weapon, pose.rotation, duration).SetEase(ease));
  if (pose.position)
    sequence.Join(engine::Tweens::LocalMove(weapon, *pose.position, duration).SetEase(ease));
}

}  // namespace

glm::vec3 WrappedEuler(glm::vec3 degrees) {
  for (int i = 0; i < 3; ++i) {
    // fmod keeps the sign of its input: 725 becomes 5, while -30 stays -30 and needs the turn
    // added below to become 330.
    degrees[i] = std::fmod(degrees[i], 360.0f);
    if (degrees[i] < 0) degrees[i] += 360.0f;
  }
  return degrees;
}

engine::Sequence PlayWeaponSwing(engine::Transform* weapon, const WeaponPose& rest,
                                 const WeaponPose& windUpPose, const WeaponPose& strike,
                                 float windUp, std::function<void()> atStrike) {
  engine::Sequence sequence = engine::Sequence::Create();
  AppendStep(sequence, weapon, windUpPose, windUp, engine::Ease::InCubic);
  AppendStep(sequence, weapon, strike, kStrikeDuration, engine::Ease::Flash);
  sequence.AppendCallback(std::move(atStrike));
  AppendStep(sequence, weapon, rest, kReturnDuration, engine::Ease::Linear);
  return sequence;
}

}  // namespace game
