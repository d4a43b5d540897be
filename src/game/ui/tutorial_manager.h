#pragma once

#include <functional>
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

// What a step asks for at one moment: the widget that ends it (none while it waits for something
// else) and the line that says so. A step done in battle (fight) is led to the battle button from
// the menu.
struct TutorialAim {
  engine::RectTransform* target = nullptr;
  std::string text;
  bool fight = false;
};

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
  engine::Ref<TabsWindow> upgradeTabs;
  // The first unit card the food pays for in the running battle, if any. Set by the scene.
  std::function<engine::RectTransform*()> litUnitCard;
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
  engine::RectTransform* Target() const;
  // The widget the finger is on: the target, or what leads to it while it is out of view (its
  // tab, the battle button, a unit card during a battle, the button that closes a window on top).
  engine::RectTransform* Pointing() const { return pointing_.Get(); }
  // A battle's interface is up.
  static bool InBattle();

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
  // Step actions: the finger on target (none: no finger) and the step's line of text; Guide asks
  // aim every frame, for a step whose way changes with the game. Running one again only sets the
  // same again.
  void PointAt(engine::RectTransform* target, std::string text);
  void Guide(std::function<TutorialAim()> aim);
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
  // Where the finger goes for aim, and the line shown with it.
  TutorialAim Route(const TutorialAim& aim) const;
  engine::RectTransform* RouteInMenu(engine::RectTransform* target) const;
  // Shows the finger where the step's way leads and the hint, or hides them.
  void Place();
  void PlaceHint(bool low);
  void PlaceFinger(engine::RectTransform* at);
  // The hint's line lies under aim, within the hand's reach from below.
  bool HintBelow(const engine::Rect& aim) const;
  void CompleteStepIf(TutorialStepType step);

  int tutorStepId_ = 0;
  TutorialStepType stepId_ = TutorialStepType::PointAtBattleButton;
  bool active_ = false;
  std::function<TutorialAim()> aim_;
  engine::Ref<engine::RectTransform> pointing_;
  engine::Subscription dump_;
  engine::Subscription stepDone_;
};

}  // namespace game
