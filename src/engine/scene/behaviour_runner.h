#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

class Behaviour;

// The per-frame notifications a behaviour may take.
enum class RunnerPass : unsigned char { Update, LateUpdate, FixedUpdate };
inline constexpr std::size_t kRunnerPasses = 3;

// The per-frame dispatch lists of active, enabled behaviours, one per pass. A behaviour whose
// class leaves a notification empty drops out of that pass at its first call, so the passes walk
// only the behaviours with something to do (most pictures have nothing). Iteration covers the
// entries present when a pass begins; removals leave a hole that is swept at the end of the frame.
class BehaviourRunner {
 public:
  static void Register(Behaviour* behaviour);
  static void Unregister(Behaviour* behaviour);
  // Called by the empty notifications of Behaviour itself.
  static void LeavePass(Behaviour* behaviour, RunnerPass pass);

  static void RunStart();
  static void RunUpdate();
  static void RunLateUpdate();
  static void RunFixedUpdate();
  static void Sweep();

 private:
  template <typename F>
  static void ForEachStarted(RunnerPass pass, F&& call);
  static void Remove(Behaviour* behaviour, std::size_t pass);

  static inline std::array<std::vector<Behaviour*>, kRunnerPasses> passes_;
  static inline std::vector<Ref<Behaviour>> startQueue_;
  static inline bool holes_ = false;
};

}  // namespace engine
