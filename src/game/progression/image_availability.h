#pragma once

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

// Tints an image by whether what it stands for can be afforded.
class ImageAvailability : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> image;
  glm::vec4 availableColor{1.0f};
  glm::vec4 unavailableColor{0.55f, 0.55f, 0.55f, 1.0f};

  void Available();
  void Unavailable();
};

}  // namespace game
