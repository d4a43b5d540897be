#pragma once

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace game {

// The quest panel of the main menu: the active quest, its place in the day's sequence and its
// reward; a tap collects the reward once the goal is reached. Invisible while there is no quest.
class QuestView : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> actionBtn;
  // The ready or not-ready panel sprite.
  engine::Ref<engine::Image> BGImage;
  engine::Ref<engine::Text> questLabelTxt;
  // "Daily {n}/5".
  engine::Ref<engine::Text> dailyProgressLabelTxt;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  // Optional: the progress as "a/b" on a bar filled to match, the crystals paid and the quest
  // type's icon.
  engine::Ref<engine::Text> progressTxt;
  engine::Ref<engine::Image> progressFill;
  engine::Ref<engine::Text> rewardTxt;
  engine::Ref<engine::Image> iconImage;
  // For an ad quest: where an ad can be watched now. Set by the scene.
  engine::Ref<engine::Text> adHintTxt;

  void UpdateDisplay();

 protected:
  void Start() override;

 private:
  engine::Subscription onQuestUpdated_;
};

}  // namespace game
