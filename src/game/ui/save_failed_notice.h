#pragma once

#include <string>

#include "engine/core/event.h"
#include "game/ui/toast.h"

namespace game {

// A small notice that a save could not be written, shown for a few seconds over whatever screen
// is open without taking presses: the player learns that progress is at risk instead of finding
// it gone after a restart. Each failed save shows it afresh, and so does what the save manager
// found at load (SaveManager::Notice).
class SaveFailedNotice : public Toast {
 public:
  static constexpr float kShowSeconds = 4;

  SaveFailedNotice() { showSeconds = kShowSeconds; }

  // "Progress could not be saved: disk full", with the reason an errno stands for.
  static std::string NoticeText(int errorNumber);

 protected:
  void Start() override;

 private:
  engine::Subscription onSaveFailed_;
};

}  // namespace game
