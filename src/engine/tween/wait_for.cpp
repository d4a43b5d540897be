#include "engine/tween/wait_for.h"

#include "engine/tween/tween_handle.h"

namespace engine {

WaitAwaiter WaitFor(const TweenHandle& tween) {
  return WaitUntil([tween] { return !tween.IsActive(); });
}

}  // namespace engine
