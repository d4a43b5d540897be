#pragma once

#include <memory>

namespace engine {

class Sprite;

// A white round dot fading out to its edge, made in code; shared while anything holds it.
std::shared_ptr<Sprite> SoftDot();

}  // namespace engine
