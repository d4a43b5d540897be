#pragma once

#include "engine/routine/routine.h"

namespace engine {

class TweenHandle;

// For routines: `co_await WaitFor(tween)` goes on in the first frame after the tween completed or
// was killed (at once in the next frame if it already has). Never for a tween looping forever
// unless it is killed.
WaitAwaiter WaitFor(const TweenHandle& tween);

}  // namespace engine
