#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/routine/routine.h"
#include "engine/scene/component.h"

namespace engine {

// A scripted component: per-frame notifications, routines and delayed calls.
class Behaviour : public Component {
 public:
  ~Behaviour() override;

  bool enabled() const { return enabled_; }
  // Start has been called (it is marked just before the call).
  bool started() const { return started_; }
  void SetEnabled(bool value);
  bool IsEnabled() const override { return enabled_; }

  // Runs the routine at once up to its first wait. The routine ends for good when this object is
  // deactivated or destroyed.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();

  // Delayed and repeating calls in scaled time, stopped like routines.
  RoutineHandle Invoke(std::function<void()> call, float delay);
  RoutineHandle InvokeRepeating(std::function<void()> call, float firstDelay, float interval);

 protected:
  friend class BehaviourRunner;

  virtual void Start() {}
  // Empty here; a class that keeps one empty is left out of that pass after its first call.
  virtual void Update();
  virtual void LateUpdate();
  virtual void FixedUpdate();

 private:
  void OnEnableInternal() override;
  void OnDisableInternal() override;

  bool enabled_ = true;
  bool started_ = false;
  bool queuedForStart_ = false;
  bool registered_ = false;
  // The passes this class does nothing in, as bits of RunnerPass.
  unsigned char emptyPasses_ = 0;
  // Where each pass lists this behaviour; none while it is not listed.
  std::array<size_t, 3> runnerSlots_{static_cast<size_t>(-1), static_cast<size_t>(-1),
                                     static_cast<size_t>(-1)};
  std::vector<RoutineHandle> routines_;
};

}  // namespace engine
