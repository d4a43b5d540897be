#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace game {

// The evolution sub-tab's three panels, one shown at a time: the default panel below the last
// age, the max-age panel at the last age, and the complete panel, with the travel to the next
// timeline, once every location is won. The complete panel wins over the max-age panel.
class TimelineView : public engine::Behaviour {
 public:
  // Scene references.
  engine::Ref<engine::Text> currentTimelineLabel;
  engine::Ref<engine::Text> maxAgeTimelineLabel;
  engine::Ref<engine::GameObject> defaultPanel;
  engine::Ref<engine::GameObject> maxAgePanel;
  engine::Ref<engine::GameObject> completeTimelinePanel;
  // Parents of the current age's icon on the max-age and the complete panel.
  engine::Ref<engine::Transform> maxAgeVisualPoint;
  engine::Ref<engine::Transform> ageVisualPoint;
  // The current age's name on the complete panel, and on the max-age panel.
  engine::Ref<engine::Text> ageNameTxt;
  engine::Ref<engine::Text> maxAgeNameTxt;
  engine::Ref<engine::Button> resetTimelineBtn;

  // The complete panel, bound to the travel.
  void UpdateDisplay();
  // "default", "maxAge" or "complete": the panel showing.
  std::string ShownPanel() const;

 protected:
  void OnEnable() override;
  void Start() override;

 private:
  // The complete or the max-age panel when the player's place calls for it.
  void ShowProgress();
  void SetTimelineLabels();
  void ShowAge(engine::Transform* point, engine::Text* name);

  engine::Subscription evolved_;
  engine::Subscription allLocationsComplete_;
  engine::Subscription changeAge_;
};

}  // namespace game
