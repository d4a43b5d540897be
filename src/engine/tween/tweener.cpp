#include "engine/tween/tweener.h"

namespace engine {

void Tweener::Advance(float /*from*/, float to) {
  // The exact quotient at the loop's end makes eases land on exactly 1.
  Show(duration_ > 0 ? to / duration_ : 1);
}

}  // namespace engine
