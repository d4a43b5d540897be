#pragma once

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

// Tints a price label by whether the player can pay it.
class PriceAvailabilty : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> priceTxt;
  glm::vec4 availableColor{1.0f};
  glm::vec4 unavailableColor{0.94f, 0.3f, 0.25f, 1.0f};

  void Available();
  void Unavailable();
};

}  // namespace game
