#pragma once

#include <functional>
#include <string>

#include "engine/core/ref.h"
#include "game/core/ui_window.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// A question in a pop-up window: Yes closes it and does what was asked; No (and Escape) only
// closes it. The scene sets the references; escapeBtn is No.
class ConfirmWindow : public UIWindow {
 public:
  engine::Ref<engine::Text> messageTxt;
  engine::Ref<engine::Button> yesBtn;
  engine::Ref<engine::Button> noBtn;

  // Opens with message; onYes runs once, after Yes.
  void Ask(const std::string& message, std::function<void()> onYes);
  void Answer(bool yes);

 private:
  std::function<void()> onYes_;
};

}  // namespace game
