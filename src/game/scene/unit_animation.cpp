/*
 * Builds in code the one animator controller that unit bodies share: an empty idle clip, a looping
 * walk and a short attack. Each track finds its joint by a path below the body, so the paths must
 * match the names and nesting of the rig's joints. The bool "move" switches between standing and
 * walking, while the attack has no transition in the list and must be started by name.
 */
#include "game/scene/unit_animation.h"

#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_controller.h"

namespace game {

namespace {

constexpr float kWalkCycle = 0.6f;
constexpr float kLegSwing = 22;
constexpr float kArmSwing = 16;
constexpr float kTorsoSway = 3;
constexpr float kAttackDuration = 0.3f;
constexpr float kAttackRecoil = -8;
constexpr float kAttackArmKick = 14;

struct Swing {
  // Below the body, as the rig hangs its parts.
  const char* path;
  // Degrees at the start of the cycle; the swing goes to the opposite and back.
  float amplitude;
};

engine::AnimationTrack Turn(const std::string& path, std::vector<engine::Keyframe> keys) {
  engine::AnimationTrack track;
  track.path = path;
  track.property = engine::AnimatedProperty::RotationZ;
  track.interpolation = engine::Interpolation::Smooth;
  track.keys = std::move(keys);
  return track;
}

std::shared_ptr<engine::AnimationClip> WalkClip() {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->duration = kWalkCycle;
  clip->loop = true;
  const Swing swings[] = {{"leg_back", kLegSwing},
                          {"leg_front", -kLegSwing},
                          {"torso/arm_back", -kArmSwing},
                          {"torso/arm_front", kArmSwing},
                          {"torso", kTorsoSway}};
  // The first and last keys are equal, so the loop closes without a jump: leg_back goes from 22
  // degrees to -22 at 0.3 s and is back at 22 at 0.6 s. Opposite signs keep the two legs, and each
  // arm and the leg on its side, in opposite phase.
  for (const Swing& swing : swings) {
    clip->tracks.push_back(Turn(swing.path, {{0, {0, 0, swing.amplitude}},
                                             {kWalkCycle / 2, {0, 0, -swing.amplitude}},
                                             {kWalkCycle, {0, 0, swing.amplitude}}}));
  }
  return clip;
}

std::shared_ptr<engine::AnimationClip> AttackClip() {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->duration = kAttackDuration;
  // The recoil peaks after a third of the clip, at 0.1 s, and takes the other 0.2 s to settle.
  // Both tracks start and end at zero, the rest pose.
  clip->tracks.push_back(Turn("torso", {{0, {0, 0, 0}},
                                        {kAttackDuration / 3, {0, 0, kAttackRecoil}},
                                        {kAttackDuration, {0, 0, 0}}}));
  // The arm hangs from the torso and turns with it, so at the peak its turn against the body is 14
  // - 8 = 6 degrees.
  clip->tracks.push_back(Turn("torso/arm_front", {{0, {0, 0, 0}},
                                                  {kAttackDuration / 3, {0, 0, kAttackArmKick}},
                                                  {kAttackDuration, {0, 0, 0}}}));
  return clip;
}

std::shared_ptr<const engine::AnimatorController> Build() {
  auto controller = std::make_shared<engine::AnimatorController>();
  auto idle = std::make_shared<engine::AnimationClip>();
  idle->loop = true;
  controller->states = {{"Idle", idle}, {"Walk", WalkClip()}, {"Attack", AttackClip(), 1.0f, true}};
  // The two conditions are opposites of one bool, so they can't both hold and make the states
  // flicker.
  controller->transitions = {{"Idle", "Walk", "move", true}, {"Walk", "Idle", "move", false}};
  return controller;
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> UnitAnimatorController() {
  // Built on the first call and then shared; the pointer is to const because a change would reach
  // every unit.
  static const std::shared_ptr<const engine::AnimatorController> controller = Build();
  return controller;
}

}  // namespace game
