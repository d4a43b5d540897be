#pragma once

#include <functional>
#include <string>

#include "engine/automation/launch_options.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/behaviour.h"
#include "game/core/services_settings.h"

namespace game {

class AdOverlay;

// Stand-in for the ad mediation SDK: keeps one rewarded ad loaded, shows it as an in-game
// full-screen overlay with a countdown and a Close button, and reports each view's outcome once.
// All waits are in real time: an ad runs whatever the game's time scale.
class SimulatedAdNetwork : public engine::Behaviour {
 public:
  std::function<void(bool)> onFinishAdsEvent;
  std::function<void(const std::string&)> onErrorEvent;
  std::function<void(bool)> onAdLoadedEvent;

  void Init(const AdNetworkSettings& settings, engine::AdsMode mode);
  bool bInitialized() const { return initialized_; }
  bool IsReady(bool bIsRewarded) const { return bIsRewarded && initialized_ && loaded_; }
  void ShowRewarded(const std::string& placement);
  void CancelRewardedAd();
  void LoadRewardedAd();
  bool IsShowing() const { return showing_; }

 private:
  engine::Routine InitRoutine();
  engine::Routine LoadRoutine();
  engine::Routine ShowRoutine(std::string placement);
  void Hide(bool rewarded);

  AdNetworkSettings settings_;
  engine::AdsMode mode_ = engine::AdsMode::Fill;
  engine::Ref<AdOverlay> overlay_;
  engine::RoutineHandle loading_;
  engine::RoutineHandle show_;
  bool initialized_ = false;
  bool loaded_ = false;
  bool showing_ = false;
};

}  // namespace game
