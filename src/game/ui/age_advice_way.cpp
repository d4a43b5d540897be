/*
 * Draws a pulsing frame around the control the player should press next to follow the age advice.
 * Every LateUpdate asks Leads for that control, then fits the frame to it, or hides the frame when
 * there is none. The dump entry registered in Awake asks Leads as well, so it names the control
 * being framed.
 */
#include "game/ui/age_advice_way.h"

#include <cmath>

#include <glm/gtc/constants.hpp>
#include <nlohmann/json.hpp>

#include "engine/automation/dump_registry.h"
#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "game/core/ui_window.h"
#include "game/ui/progress_advice.h"
#include "game/ui/tabs_window.h"
#include "game/ui/tutorial_manager.h"

namespace game {

namespace {

// Pulses a second, between these opacities.
constexpr float kPulsesPerSecond = 1.2f;
constexpr float kDimmest = 0.6f;

bool Shown(const engine::RectTransform* rect) {
  return rect && rect->gameObject()->activeInHierarchy();
}

engine::RectTransform* TabButton(const engine::Ref<TabsWindow>& bar, TabType type) {
  return bar ? bar->TabButtonRect(type) : nullptr;
}

}  // namespace

engine::RectTransform* AgeAdviceWay::Leads() const {
  const TutorialManager* tutorial = TutorialManager::Instance();
  if (tutorial && tutorial->TutorialActive()) return nullptr;
  if (!UIWindow::OpenPopUps().empty() || TutorialManager::InBattle()) return nullptr;
  switch (AgeAdviceLeadsTo(CurrentProgress())) {
    case AgeWay::None:
      return nullptr;
    // Candidates run from the goal outwards. With evolveButton hidden but the SubEvolution tab in
    // view, the tab is framed; once the button shows, the frame moves on to it.
    case AgeWay::Evolve:
      // The nearest step of the way that is in view.
      for (engine::RectTransform* step :
           {evolveButton.Get(), TabButton(upgradeTabs, TabType::SubEvolution),
            TabButton(menuTabs, TabType::MainUpgrades)})
        if (Shown(step)) return step;
      return nullptr;
    case AgeWay::EarlierLocation:
      return Shown(earlierLocation.Get()) ? earlierLocation.Get() : nullptr;
  }
  return nullptr;
}

void AgeAdviceWay::Awake() {
  dump_ = engine::DumpRegistry::Add("ageAdviceWay", [this] {
    // Reports null while the frame is hidden, even if Leads would already name a control.
    const engine::RectTransform* framed =
        frame && frame->gameObject()->activeSelf() ? Leads() : nullptr;
    return nlohmann::ordered_json{
        {"framing", framed ? nlohmann::ordered_json(framed->gameObject()->name()) : nullptr}};
  });
}

void AgeAdviceWay::LateUpdate() {
  if (!frame) return;
  const engine::RectTransform* target = Leads();
  frame->gameObject()->SetActive(target != nullptr);
  if (!target) {
    // Starts the next appearance at full opacity instead of partway through a pulse.
    pulse_ = 0.0f;
    return;
  }
  const engine::Rect around = target->worldRect();
  frame->SetPosition({around.x + around.width / 2, around.y + around.height / 2, 0.0f});
  // Twice kMargin, one for each side of the control.
  frame->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal,
                                   around.width + 2 * kMargin);
  frame->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                   around.height + 2 * kMargin);
  // In real time, so it pulses the same whatever the game's speed.
  pulse_ += engine::Time::unscaledDeltaTime() * kPulsesPerSecond;
  // Keeps only the fraction, so the phase stays in [0, 1) and loses no precision over a long
  // session.
  pulse_ -= std::floor(pulse_);
  // Phase 0 gives wave 1 and opacity 1; 0.25 gives 0.5 and 0.8; 0.5 gives 0 and kDimmest, 0.6.
  const float wave = 0.5f + 0.5f * std::cos(pulse_ * glm::two_pi<float>());
  if (frameGroup) frameGroup->SetAlpha(kDimmest + (1.0f - kDimmest) * wave);
}

}  // namespace game
