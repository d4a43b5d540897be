#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AnimationClip;

struct AnimatorState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;
  float speed = 1.0f;
  // When its clip ends, goes back to the state it interrupted (attacks, hit reactions).
  bool returnOnEnd = false;
};

// Taken while the bool parameter has the given value.
struct AnimatorTransition {
  // Empty: from any state.
  std::string from;
  std::string to;
  std::string parameter;
  bool value = true;
};

// The states and transitions of an animator, shared by every animator that uses them. The
// first state is the default.
struct AnimatorController {
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
};

}  // namespace engine
