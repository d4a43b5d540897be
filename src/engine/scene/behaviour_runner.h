#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace engine {

class Behaviour;

// The per-frame dispatch list of active, enabled behaviours. Iteration covers the entries present
// when a pass begins; removals leave a hole that is swept at the end of the frame.
class BehaviourRunner {
 public:
  static void Register(Behaviour* behaviour);
  static void Unregister(Behaviour* behaviour);

  static void RunStart();
  static void RunUpdate();
  static void RunLateUpdate();
  static void RunFixedUpdate();
  static void Sweep();
  static size_t Count() { return slots_.size(); }

 private:
  template <typename F>
  static void ForEachStarted(F&& call);

  static inline std::vector<Behaviour*> slots_;
  static inline std::vector<Ref<Behaviour>> startQueue_;
  static inline bool holes_ = false;
};

}  // namespace engine
