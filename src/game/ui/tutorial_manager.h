#pragma once

#include "engine/core/singleton.h"

namespace game {

// The first-run tutorial, in numbered steps that the game's hooks complete. Keeps inert answers
// until its behaviour is built.
class TutorialManager : public engine::Singleton<TutorialManager> {
 public:
  // A step is in progress.
  bool TutorialActive() const;
  // The step in progress. A hook completes step N only while TutorialActive and this equals N.
  int TutorialStepId() const;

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
};

}  // namespace game
