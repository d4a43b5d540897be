#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/singleton.h"
#include "game/ui/tabs_window.h"
#include "game/ui/tutorial.h"

namespace engine {
struct Rect;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

// The first-run tutorial, in named steps that the game's hooks complete. Progress goes into
// the save after every step; a restart replays the finished steps' actions to rebuild the
// interface and carries on where the player stopped.
class TutorialManager : public engine::Singleton<TutorialManager> {
 public:
  std::vector<Tutorial> tutorials;
  int tutorId = 0;
  // What the three finger actions point at.
  engine::Ref<engine::RectTransform> battleBtnFinger;
  engine::Ref<engine::RectTransform> upgradeBtnFinger;
  engine::Ref<engine::RectTransform> evolveBtnFinger;
  // The one pointing hand and the line of text that goes with the current step.
  engine::Ref<engine::RectTransform> finger;
  engine::Ref<engine::Text> hint;
  // The hint stands under the header over the battlefield (a battle, the battle tab); the other
  // tabs fill that band with their sub-bar and panel title, so there it stands low, on the
  // panel's bottom rim above the tab bar.
  engine::Ref<TabsWindow> menuTabs;
  glm::vec2 hintHighPosition{0.0f};
  glm::vec2 hintLowPosition{0.0f};

  // A step is in progress.
  bool TutorialActive() const { return active_; }
  // The step in progress. A hook completes a step only while TutorialActive and this names it.
  TutorialStepType TutorialStepId() const { return stepId_; }
  // Where the step in progress stands in the list, which is what the save counts.
  int StepIndex() const { return tutorStepId_; }
  int StepCount() const;
  // The hooks' one form: ends step if the tutorial runs and waits at it.
  static void CompleteStep(TutorialStepType step);
  static bool WaitsAt(TutorialStepType step);
  // The widget the current step asks the player to press; none while it waits for something else.
  engine::RectTransform* Target() const { return target_.Get(); }

  void Init();
  // Ends the current step and begins the next.
  void StepComplete();

  // Step actions: each shows or hides one pointing finger.
  void ShowBattleBtnFinger();
  void HideBattleBtnFinger();
  void ShowUpgradeFoodFinger();
  void HideUpgradeFoodFinger();
  void ShowEvolveFinger();
  void HideEvolveFinger();
  // Step actions: the finger on target (none: no finger) and the step's line of text. Running
  // one again only sets the same again. Both step aside while a pop-up window is open over the
  // target, and come back when it closes.
  void PointAt(engine::RectTransform* target, std::string text);
  void ShowHint(std::string text);
  // Ends step after a short pause, if the tutorial still waits at it then: a pause, unlike an
  // immediate completion, keeps a replay on start-up from skipping past it.
  void CompleteStepSoon(TutorialStepType step);

  static constexpr float kSelfCompleteDelay = 1.5f;

 protected:
  void OnAwake() override;
  void LateUpdate() override;

 private:
  void TutorialStep();
  void HideFingerOn(const engine::RectTransform* target);
  // Shows the finger at the target and the hint, or hides them.
  void Place();
  void PlaceHint();
  // The hint's line lies under aim, within the hand's reach from below.
  bool HintBelow(const engine::Rect& aim) const;
  void CompleteStepIf(TutorialStepType step);

  int tutorStepId_ = 0;
  TutorialStepType stepId_ = TutorialStepType::PointAtBattleButton;
  bool active_ = false;
  engine::Ref<engine::RectTransform> target_;
  std::string hintText_;
  engine::Subscription dump_;
};

}  // namespace game
