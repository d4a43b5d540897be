#pragma once

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace game {

class TabsWindow;

// Frames the button that leads where the battle tab's age warning sends the player: to evolve
// (the upgrades tab, then its evolution sub-tab, then the evolve button) or to an earlier
// location. Quiet while the tutorial's own finger leads and while a window is on top.
class AgeAdviceWay : public engine::Behaviour {
 public:
  // The frame, drawn over the menu; its canvas group pulses.
  engine::Ref<engine::RectTransform> frame;
  engine::Ref<engine::CanvasGroup> frameGroup;
  engine::Ref<TabsWindow> menuTabs;
  engine::Ref<TabsWindow> upgradeTabs;
  engine::Ref<engine::RectTransform> evolveButton;
  engine::Ref<engine::RectTransform> earlierLocation;

  // The button framed now, or none.
  engine::RectTransform* Leads() const;

  // How far the frame stands out around the button, in canvas units.
  static constexpr float kMargin = 10.0f;

 protected:
  // Registers "ageAdviceWay" in the state dump: {"framing": the framed widget's name or null}.
  void Awake() override;
  void LateUpdate() override;

 private:
  float pulse_ = 0.0f;
  engine::Subscription dump_;
};

}  // namespace game
