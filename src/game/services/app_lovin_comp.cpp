/*
 * Drives the rewarded-ad cycle: start the SDK, load, show, report the outcome, load again after a
 * hide or a display failure. Init subscribes and starts the SDK; OnSdkInitialized then hooks the
 * rewarded events, requests the first load and starts analytics. ShowedInfo is the state the
 * callbacks share: while it holds a record, an outcome can still be owed, and whoever reports it
 * clears the record.
 */
#include "game/services/app_lovin_comp.h"

#include "engine/platform/log.h"
#include "game/services/analytics_manager.h"
#include "game/services/simulated_ad_network.h"

namespace game {

namespace {
// A failed load is tried again after this many seconds, for as long as it takes.
constexpr float kLoadRetryDelay = 3.0f;
}  // namespace

void AppLovinComp::Init(const MAXCustomSettings& CustomSettings) {
  Settings = CustomSettings;
  bShowDebug = CustomSettings.bShowDebug;
  if (Settings.APPLOVIN_SDK_KEY.empty()) {
    engine::Log::Error("[Tambrel] Cant init SDK with a null SDK key!");
    return;
  }
  // The SDK sits on the same object; it may not have woken yet.
  sdk_ = GetComponent<SimulatedAdNetwork>();
  SimulatedAdNetwork* sdk = sdk_.Get();
  if (!sdk) {
    engine::Log::Error("[Tambrel] the ad SDK is missing; ads stay off");
    return;
  }
  // Subscribed before InitializeSdk, so an SDK that is ready at once still reaches
  // OnSdkInitialized.
  sdkInitialized_ = sdk->OnSdkInitializedEvent().Subscribe([this] { OnSdkInitialized(); });
  sdk->SetSdkKey(Settings.APPLOVIN_SDK_KEY);
  sdk->InitializeSdk();
  sdk->SetVerboseLogging(bShowDebug);
}

void AppLovinComp::OnSdkInitialized() {
  SimulatedAdNetwork* sdk = sdk_.Get();
  if (!sdk) return;
  if (Settings.bShowMediationDebugger) sdk->ShowMediationDebugger();
  if (Settings.bUseRewardeds) {
    // The events are hooked before the first load, so its result cannot slip past.
    SubscribeRewarded(*sdk);
    LoadRewardedAd();
  }
  engine::Log::Info("[Tambrel] AppLovin is initialized");
  AnalyticsManager* analytics = AnalyticsManager::Instance();
  if (!analytics) {
    engine::Log::Error("[Tambrel] Error in initializing Analytics! It doesn't exist on Scene!");
  } else if (analytics->bUseAutoInit) {
    analytics->Init();
  }
  // Set even when rewarded ads are switched off or analytics is absent: it tells that the SDK is
  // up, not that an ad can be shown.
  initialized_ = true;
}

void AppLovinComp::SubscribeRewarded(SimulatedAdNetwork& sdk) {
  AdFormatEvents& rewarded = sdk.Rewarded();
  rewardedSubscriptions_.push_back(rewarded.OnAdLoadedEvent.Subscribe(
      [this](const std::string&, const SdkAdInfo& ad) { OnRewardedAdLoadedEvent(ad); }));
  rewardedSubscriptions_.push_back(rewarded.OnAdLoadFailedEvent.Subscribe(
      [this](const std::string&, const SdkErrorInfo&) { OnRewardedAdLoadFailedEvent(); }));
  rewardedSubscriptions_.push_back(rewarded.OnAdDisplayedEvent.Subscribe(
      [this](const std::string&, const SdkAdInfo& ad) { OnRewardedAdDisplayedEvent(ad); }));
  rewardedSubscriptions_.push_back(rewarded.OnAdHiddenEvent.Subscribe(
      [this](const std::string&, const SdkAdInfo&) { OnRewardedAdDismissedEvent(); }));
  rewardedSubscriptions_.push_back(rewarded.OnAdDisplayFailedEvent.Subscribe(
      [this](const std::string&, const SdkErrorInfo& error, const SdkAdInfo& ad) {
        OnRewardedAdFailedToDisplayEvent(error, ad);
      }));
  rewardedSubscriptions_.push_back(rewarded.OnAdReceivedRewardEvent.Subscribe(
      [this](const std::string&, const SdkAdInfo&) { OnRewardedAdReceivedRewardEvent(); }));
}

// Passing false always gives false, as this glue handles no format but the rewarded one.
bool AppLovinComp::IsReady(bool bIsRewarded) const {
  const SimulatedAdNetwork* sdk = sdk_.Get();
  return bIsRewarded && initialized_ && sdk && sdk->IsRewardedAdReady(RewardedID);
}

void AppLovinComp::ShowRewarded() {
  // Returns without reporting an outcome. The facade checks the same condition through HasLoadedAd
  // before it stores a request.
  if (!IsReady(true)) return;
  sdk_->ShowRewardedAd(RewardedID);
}

void AppLovinComp::CancelRewardedAd() {
  ReportOutcome(false);
  // With the record gone, a hide event that comes later reports nothing more for this ad.
  ShowedInfo.reset();
}

void AppLovinComp::LoadRewardedAd() {
  // The unit is taken from the settings on the first call only; a later change to
  // Settings.RewardedID has no effect.
  if (isFirstLoad_rew) {
    isFirstLoad_rew = false;
    if (Settings.RewardedID.empty()) {
      engine::Log::Error("[Tambrel] Rewarded ID in Settings is Empty!");
    } else {
      RewardedID = Settings.RewardedID;
    }
  }
  if (sdk_) sdk_->LoadRewardedAd(RewardedID);
}

void AppLovinComp::OnRewardedAdLoadedEvent(const SdkAdInfo& adInfo) {
  if (onAdLoadedEvent) onAdLoadedEvent(true);
  ShowedInfo = adInfo;
  DebugLog("OnRewardedAdLoadedEvent invoked");
}

void AppLovinComp::OnRewardedAdLoadFailedEvent() {
  DebugLog("OnRewardedAdLoadFailedEvent invoked");
  Invoke([this] { LoadRewardedAd(); }, kLoadRetryDelay);
}

void AppLovinComp::OnRewardedAdDisplayedEvent(const SdkAdInfo& adInfo) {
  DebugLog("OnRewardedAdDisplayedEvent invoked");
  ShowedInfo = adInfo;
  if (onDisplayedEvent) onDisplayedEvent();
}

// Clearing the record here keeps the following hide from reporting a second outcome. For an earned
// reward the order is: reward event reports true, hide event finds no record and only starts the
// next load. For an ad closed early, the hide event finds the record and reports false.
void AppLovinComp::OnRewardedAdReceivedRewardEvent() {
  DebugLog("OnRewardedAdReceivedRewardEvent invoked");
  ReportOutcome(ShowedInfo.has_value());
  ShowedInfo.reset();
}

void AppLovinComp::OnRewardedAdDismissedEvent() {
  DebugLog("OnRewardedAdDismissedEvent invoked");
  // Still held: no reward came before the hide.
  if (ShowedInfo) ReportOutcome(false);
  ShowedInfo.reset();
  LoadRewardedAd();
}

// Reports no outcome itself. The facade's error handler answers with CancelRewardedAd, which
// reports false, so reporting here as well would give two outcomes for one view.
void AppLovinComp::OnRewardedAdFailedToDisplayEvent(const SdkErrorInfo& errorInfo,
                                                    const SdkAdInfo& adInfo) {
  DebugLog("OnRewardedAdFailedToDisplayEvent invoked");
  if (onErrorEvent) onErrorEvent(&adInfo, &errorInfo, AdsManager::EAdType::REWARDED);
  ShowedInfo.reset();
  LoadRewardedAd();
}

void AppLovinComp::ReportOutcome(bool rewarded) const {
  if (onFinishAdsEvent) onFinishAdsEvent(rewarded);
}

void AppLovinComp::DebugLog(const char* line) const {
  if (bShowDebug) engine::Log::Info(line);
}

}  // namespace game
