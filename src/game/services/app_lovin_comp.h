#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"
#include "game/core/services_settings.h"
#include "game/services/ads_manager.h"
#include "game/services/sdk_ad_info.h"
#include "game/services/sdk_error_info.h"

namespace game {

class SimulatedAdNetwork;

// The glue between the ad facade and the ad mediation SDK: starts the SDK from the settings,
// keeps one rewarded ad loaded and turns the SDK's rewarded callbacks into one outcome per view.
class AppLovinComp : public engine::Behaviour {
 public:
  MAXCustomSettings Settings;
  // The unit in use; "empty" until the first load takes it from the settings.
  std::string RewardedID = "empty";
  bool bShowDebug = false;
  // The rewarded ad loaded or on screen whose outcome has not been reported yet.
  std::optional<SdkAdInfo> ShowedInfo;
  // true when the view earned its reward.
  std::function<void(bool)> onFinishAdsEvent;
  // The rewarded ad is on screen.
  std::function<void()> onDisplayedEvent;
  // A display failed; either record may be absent.
  std::function<void(const SdkAdInfo*, const SdkErrorInfo*, AdsManager::EAdType)> onErrorEvent;
  // A load finished; true for the rewarded format.
  std::function<void(bool)> onAdLoadedEvent;
  bool isFirstLoad_rew = true;

  // Once, by the facade. Without an SDK key the SDK is never started.
  void Init(const MAXCustomSettings& CustomSettings);
  bool bInitialized() const { return initialized_; }
  bool IsReady(bool bIsRewarded) const;
  void ShowRewarded();
  // Reports the outcome false and forgets the ad: the facade gives up on a failed one.
  void CancelRewardedAd();
  void LoadRewardedAd();

 private:
  void OnSdkInitialized();
  void SubscribeRewarded(SimulatedAdNetwork& sdk);
  void OnRewardedAdLoadedEvent(const SdkAdInfo& adInfo);
  void OnRewardedAdLoadFailedEvent();
  void OnRewardedAdDisplayedEvent(const SdkAdInfo& adInfo);
  void OnRewardedAdDismissedEvent();
  void OnRewardedAdFailedToDisplayEvent(const SdkErrorInfo& errorInfo, const SdkAdInfo& adInfo);
  void OnRewardedAdReceivedRewardEvent();
  void DebugLog(const char* line) const;
  void ReportOutcome(bool rewarded) const;

  engine::Ref<SimulatedAdNetwork> sdk_;
  engine::Subscription sdkInitialized_;
  // Ended with the component, so a destroyed glue is never called by the SDK.
  std::vector<engine::Subscription> rewardedSubscriptions_;
  bool initialized_ = false;
};

}  // namespace game
