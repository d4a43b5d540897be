#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <type_traits>
#include <utility>

#include "engine/tween/tweener.h"

namespace engine {

// Tweens a value read and written through a getter and a setter. The getter is read once, when
// the tween starts (after its delay). Floats and vectors blend linearly, quaternions the shortest
// way round; a shape replaces the blend for punches, shakes and jumps.
template <typename T>
class ValueTweener final : public Tweener {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(T)>;
  using Shape = std::function<T(const T& start, const T& end, float eased, float linear)>;

  ValueTweener(Getter getter, Setter setter, T end, float duration, Shape shape = {})
      : Tweener(duration),
        setter_(std::move(setter)),
        shape_(std::move(shape)),
        end_(end),
        getter_(std::move(getter)) {}

  void SetRelative(bool relative) override { relative_ = relative; }

  void MakeFrom(bool relative) override {
    if (HasPlayed() || fromApplied_) return;
    const T current = getter_();
    start_ = relative ? Offset(current, end_) : end_;
    end_ = current;
    fromApplied_ = true;
    setter_(start_);
  }

 private:
  static T Blend(const T& a, const T& b, float t) {
    if constexpr (std::is_same_v<T, glm::quat>) {
      return t == 1 ? b : glm::slerp(a, b, t);
    } else {
      // Two products rather than a + (b - a) * t: exact at both ends.
      return a * (1 - t) + b * t;
    }
  }

  static T Offset(const T& base, const T& by) {
    if constexpr (std::is_same_v<T, glm::quat>) {
      return base * by;
    } else {
      return base + by;
    }
  }

  void Begin() override {
    if (fromApplied_) return;
    start_ = getter_();
    if (relative_) end_ = Offset(start_, end_);
  }

  void Apply(float eased, float linear) override {
    setter_(shape_ ? shape_(start_, end_, eased, linear) : Blend(start_, end_, eased));
  }

  Setter setter_;
  Shape shape_;
  T start_{};
  T end_;
  Getter getter_;
  bool relative_ = false;
  bool fromApplied_ = false;
};

}  // namespace engine
