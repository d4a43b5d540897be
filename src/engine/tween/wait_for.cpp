#include "engine/tween/wait_for.h"

#include "engine/tween/tween_handle.h"

namespace engine {

WaitAwaiter WaitFor(const TweenHandle& tween) {
  // Told by the tween as it ends, rather than asking it every frame.
  return WaitForSignal([tween](std::function<void()> wake) { tween.WhenEnded(std::move(wake)); });
}

}  // namespace engine
