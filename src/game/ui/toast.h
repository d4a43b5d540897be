#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

// A short line that shows for a moment and goes by itself ("Sound off"), in real time, so it
// also goes while the game is paused. The scene sets the panel and its label.
class Toast : public engine::Behaviour {
 public:
  static constexpr float kShowSeconds = 1.5f;

  engine::Ref<engine::GameObject> panel;
  engine::Ref<engine::Text> label;
  float showSeconds = kShowSeconds;

  // Shows text for showSeconds from now, replacing what showed.
  void Show(const std::string& text);

 protected:
  void Update() override;

 private:
  float shownFor_ = 0;
};

}  // namespace game
