#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

// A small notice that a save could not be written, shown for a few seconds over whatever screen
// is open without taking presses: the player learns that progress is at risk instead of finding
// it gone after a restart. Each failed save shows it afresh, and so does what the save manager
// found at load (SaveManager::Notice).
class SaveFailedNotice : public engine::Behaviour {
 public:
  static constexpr float kShowSeconds = 4;

  engine::Ref<engine::GameObject> panel;
  engine::Ref<engine::Text> label;

  // "Progress could not be saved: disk full", with the reason an errno stands for.
  static std::string NoticeText(int errorNumber);

 protected:
  void Start() override;
  void Update() override;

 private:
  void Show(int errorNumber);
  void ShowText(const std::string& text);

  engine::Subscription onSaveFailed_;
  float shownFor_ = 0;
};

}  // namespace game
