#pragma once

#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class FoodGenerator;

// The food counter and a fill bar that loops once per food produced; the number follows the
// food with the bar's updates.
class FoodGeneratorView : public engine::Behaviour {
 public:
  engine::Ref<game::FoodGenerator> foodGenerator;
  engine::Ref<engine::Image> fillImage;
  engine::Ref<engine::Text> foodCount;

 protected:
  // The duration of one loop is read here, once.
  void Start() override;

 private:
  void ShowFood();

  engine::Tween fillLoop_;
};

}  // namespace game
