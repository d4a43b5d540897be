#pragma once

#include <functional>
#include <vector>

namespace game {

// One tutorial: the action run when each step begins; the index is the step id.
struct Tutorial {
  std::vector<std::function<void()>> stepsAction;
};

}  // namespace game
