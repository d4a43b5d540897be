/*
 * Builds each tween from a getter, a setter, an end value and, for some, a shape function, then
 * hands it to the TweenManager, which owns and plays it. The Transform calls go through MakeOn,
 * which binds the accessors to the transform and makes it the target; the To calls go straight to
 * Make with the caller's accessors and no target. Punch, shake and jump use the same path as the
 * plain tweens and differ by their shape, which works out the value to show from the start value
 * and the progress.
 */
#include "engine/tween/tweens.h"

#include "engine/scene/transform.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tween_shapes.h"
#include "engine/tween/value_tweener.h"

namespace engine {

namespace {

template <typename T>
Tween Make(std::function<T()> getter, std::function<void(T)> setter, const T& end, float duration,
           const Object* target = nullptr, typename ValueTweener<T>::Shape shape = {}) {
  auto tweener = std::make_shared<ValueTweener<T>>(std::move(getter), std::move(setter), end,
                                                   duration, std::move(shape));
  // With a target set, the tween is found by TweenManager::Kill and Complete, and ends before its
  // accessors are called on a destroyed object.
  if (target) tweener->SetTarget(target->Handle());
  // The manager keeps the tween alive, since the returned handle is weak. A tween added during an
  // update first plays in the next one, because the update fixes its count before it starts.
  TweenManager::Add(tweener);
  return Tween(tweener);
}

// The accessors capture only the raw pointer, small enough for std::function to keep inline; a
// tween checks that its target is alive before every read and write.
template <auto Get, auto Set, typename T>
Tween MakeOn(Transform* t, const T& end, float duration,
             typename ValueTweener<T>::Shape shape = {}) {
  // A null transform gives an empty handle: options chained on it do nothing, and its OnComplete
  // never runs.
  if (!t) return {};
  // T is named because it cannot be deduced from lambdas where Make expects std::function. The
  // transform is passed again as the target, which the raw pointer in the accessors relies on.
  return Make<T>([t] { return (t->*Get)(); }, [t](T v) { (t->*Set)(v); }, end, duration, t,
                 std::move(shape));
}

ValueTweener<glm::vec3>::Shape PunchShape(const glm::vec3& punch, int swings, float elasticity) {
  // The offset is added to the start value, not to the current one, so anything else writing the
  // same property meanwhile is overwritten. The end value is ignored.
  return [=](const glm::vec3& start, const glm::vec3&, float eased, float) {
    return start + punch * TweenShapes::Punch(eased, swings, elasticity);
  };
}

ValueTweener<glm::vec3>::Shape ShakeShape(const glm::vec3& strength, int swings, float randomness,
                                          bool fadeOut) {
  // The path is drawn here, when the tween is created, and kept in the closure, so each loop
  // replays the same zigzag.
  return [path = ShakePath(strength, swings, randomness, fadeOut)](
             const glm::vec3& start, const glm::vec3&, float eased, float) {
    return start + path.At(eased);
  };
}

// Rotations wobble by Euler offsets in the local frame of the start rotation.
ValueTweener<glm::quat>::Shape AsRotation(ValueTweener<glm::vec3>::Shape offsets) {
  // Reuses the vector shapes for rotations, so punch and shake need no quaternion version of their
  // own.
  return [offsets = std::move(offsets)](const glm::quat& start, const glm::quat&, float eased,
                                        float linear) {
    const glm::vec3 none(0.0f);
    // A zero start makes the shape return the bare offset. Multiplying it on the right of the
    // start rotation applies it in the local frame; on the left it would turn about the parent's
    // axes.
    return start * Transform::EulerToQuat(offsets(none, none, eased, linear));
  };
}

}  // namespace

Tween Tweens::Move(Transform* transform, const glm::vec3& end, float duration) {
  return MakeOn<&Transform::position, &Transform::SetPosition>(transform, end, duration);
}

Tween Tweens::LocalMove(Transform* transform, const glm::vec3& end, float duration) {
  return MakeOn<&Transform::localPosition, &Transform::SetLocalPosition>(transform, end, duration);
}

Tween Tweens::Rotate(Transform* transform, const glm::vec3& endEuler, float duration) {
  // The end is converted once, up front, so the tween runs between two quaternions and does not
  // step through the Euler angles one by one.
  return RotateQuaternion(transform, Transform::EulerToQuat(endEuler), duration);
}

Tween Tweens::LocalRotate(Transform* transform, const glm::vec3& endEuler, float duration) {
  return MakeOn<&Transform::localRotation, &Transform::SetLocalRotation>(
      transform, Transform::EulerToQuat(endEuler), duration);
}

Tween Tweens::RotateQuaternion(Transform* transform, const glm::quat& end, float duration) {
  return MakeOn<&Transform::rotation, &Transform::SetRotation>(transform, end, duration);
}

Tween Tweens::Scale(Transform* transform, const glm::vec3& end, float duration) {
  return MakeOn<&Transform::localScale, &Transform::SetLocalScale>(transform, end, duration);
}

Tween Tweens::Scale(Transform* transform, float end, float duration) {
  return Scale(transform, glm::vec3(end), duration);
}

Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float end,
                 float duration) {
  // No target is set, so whatever the accessors capture must outlive the tween, unless the caller
  // names a target with SetTarget or kills the tween first.
  return Make<float>(std::move(getter), std::move(setter), end, duration);
}

Tween Tweens::To(std::function<glm::vec2()> getter, std::function<void(glm::vec2)> setter,
                 const glm::vec2& end, float duration) {
  return Make<glm::vec2>(std::move(getter), std::move(setter), end, duration);
}

Tween Tweens::To(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                 const glm::vec3& end, float duration) {
  return Make<glm::vec3>(std::move(getter), std::move(setter), end, duration);
}

Tween Tweens::To(std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter,
                 const glm::vec4& end, float duration) {
  return Make<glm::vec4>(std::move(getter), std::move(setter), end, duration);
}

Tween Tweens::PunchPosition(Transform* transform, const glm::vec3& punch, float duration,
                            int vibrato, float elasticity) {
  // The zero vector only fills the end parameter and fixes the value type, as the punch shape
  // never reads it. The swing count is settled here from the duration, so a vibrato of 10 over 0.5
  // seconds makes 5 half-waves.
  return MakeOn<&Transform::localPosition, &Transform::SetLocalPosition>(
      transform, glm::vec3(0), duration,
      PunchShape(punch, TweenShapes::Swings(vibrato, duration), elasticity));
}

Tween Tweens::PunchScale(Transform* transform, const glm::vec3& punch, float duration, int vibrato,
                         float elasticity) {
  return MakeOn<&Transform::localScale, &Transform::SetLocalScale>(
      transform, glm::vec3(0), duration,
      PunchShape(punch, TweenShapes::Swings(vibrato, duration), elasticity));
}

Tween Tweens::PunchRotation(Transform* transform, const glm::vec3& punch, float duration,
                            int vibrato, float elasticity) {
  // The identity quaternion is an unused end value that makes this a rotation tween. The punch is
  // a set of Euler offsets until AsRotation converts it on each step.
  return MakeOn<&Transform::localRotation, &Transform::SetLocalRotation>(
      transform, glm::quat(1, 0, 0, 0), duration,
      AsRotation(PunchShape(punch, TweenShapes::Swings(vibrato, duration), elasticity)));
}

Tween Tweens::ShakePosition(Transform* transform, const glm::vec3& strength, float duration,
                            int vibrato, float randomness, bool fadeOut) {
  return MakeOn<&Transform::localPosition, &Transform::SetLocalPosition>(
      transform, glm::vec3(0), duration,
      ShakeShape(strength, TweenShapes::Swings(vibrato, duration), randomness, fadeOut));
}

Tween Tweens::ShakePosition(Transform* transform, float strength, float duration, int vibrato,
                            float randomness, bool fadeOut) {
  return ShakePosition(transform, glm::vec3(strength), duration, vibrato, randomness, fadeOut);
}

Tween Tweens::ShakeRotation(Transform* transform, const glm::vec3& strength, float duration,
                            int vibrato, float randomness, bool fadeOut) {
  return MakeOn<&Transform::localRotation, &Transform::SetLocalRotation>(
      transform, glm::quat(1, 0, 0, 0), duration,
      AsRotation(
          ShakeShape(strength, TweenShapes::Swings(vibrato, duration), randomness, fadeOut)));
}

Tween Tweens::ShakeRotation(Transform* transform, float strength, float duration, int vibrato,
                            float randomness, bool fadeOut) {
  return ShakeRotation(transform, glm::vec3(strength), duration, vibrato, randomness, fadeOut);
}

Tween Tweens::ShakeScale(Transform* transform, const glm::vec3& strength, float duration,
                         int vibrato, float randomness, bool fadeOut) {
  return MakeOn<&Transform::localScale, &Transform::SetLocalScale>(
      transform, glm::vec3(0), duration,
      ShakeShape(strength, TweenShapes::Swings(vibrato, duration), randomness, fadeOut));
}

Tween Tweens::ShakeScale(Transform* transform, float strength, float duration, int vibrato,
                         float randomness, bool fadeOut) {
  // Equal strength does not keep the scale uniform: the path has a different direction component
  // for each axis.
  return ShakeScale(transform, glm::vec3(strength), duration, vibrato, randomness, fadeOut);
}

Tween Tweens::Jump(Transform* transform, const glm::vec3& end, float jumpPower, int numJumps,
                   float duration) {
  // Travel follows the ease while the arcs follow linear progress, so the jumps take equal time
  // whatever the ease.
  auto shape = [jumpPower, numJumps](const glm::vec3& start, const glm::vec3& to, float eased,
                                     float linear) {
    glm::vec3 p = start * (1 - eased) + to * eased;
    // The height comes on top of the straight path. With jumpPower 2 and 2 jumps, linear 0.25 adds
    // 2, and 0.5 adds 0 as the first jump lands; at 1 the arc is exactly 0, so the last one lands
    // on the end value.
    p.y += jumpPower * TweenShapes::JumpArc(linear, numJumps);
    return p;
  };
  return MakeOn<&Transform::position, &Transform::SetPosition>(transform, end, duration, shape);
}

}  // namespace engine
