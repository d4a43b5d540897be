#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/singleton.h"

namespace game {

class AppLovinComp;
struct AdInfo;
struct MAXCustomSettings;
struct SdkAdInfo;
struct SdkErrorInfo;

// The one door to advertising. Lives for the whole run; callers only use the class-wide calls.
class AdsManager : public engine::PersistentSingleton<AdsManager> {
 public:
  enum class EAdType { REWARDED = 0, INTER = 1, BANNER = 2 };
  enum class EResultCode { OK = 0, NOT_LOADED = 1, ON_COOLDOWN = 3, ERROR = 4 };

  // The facade exists, has initialised itself and its mediation glue reports the SDK ready.
  static bool Ready();
  // A rewarded ad is loaded: also after start-up gave up waiting for the service, from the moment
  // it has come up and loaded one.
  static bool HasLoadedAd(EAdType adType);
  // OnFinishAds runs exactly once per OK request, when the ad ends: true when the reward was
  // earned, false when it was closed early or failed; and only while ObjectRef still exists.
  static EResultCode ShowRewarded(engine::Ref<engine::Object> ObjectRef,
                                  std::function<void(bool)> OnFinishAds,
                                  const std::string& Placement);

  // Takes the mediation glue from its own object and starts it with the settings.
  void Init(const MAXCustomSettings& settings);

  // For analytics: about to show an ad, the ad started, the ad ended ("watched" or "canceled"),
  // and an ad failed to display (the SDK's records may be absent).
  engine::Event<const AdInfo&>& OnAdAvailable() { return onAdAvailable_; }
  engine::Event<const AdInfo&>& OnAdStarted() { return onAdStarted_; }
  engine::Event<const AdInfo&>& OnAdWatched() { return onAdWatched_; }
  engine::Event<const SdkAdInfo*, const SdkErrorInfo*, const AdInfo&>& OnAdError() {
    return onAdError_;
  }
  // A request found no ad loaded; nothing is shown.
  engine::Event<const AdInfo&>& OnAdNotLoaded() { return onAdNotLoaded_; }

 private:
  void OnFinished(bool rewarded);
  void OnDisplayed();
  void OnDisplayError(const SdkAdInfo* adInfo, const SdkErrorInfo* errorInfo);
  void CheckInternet();

  engine::Ref<AppLovinComp> glue_;
  engine::Ref<engine::Object> pendingObject_;
  std::function<void(bool)> pendingCallback_;
  // The placement of the ad on screen, and whether it failed to display.
  std::optional<std::string> showing_;
  bool failed_ = false;
  engine::Event<const AdInfo&> onAdAvailable_, onAdStarted_, onAdWatched_, onAdNotLoaded_;
  engine::Event<const SdkAdInfo*, const SdkErrorInfo*, const AdInfo&> onAdError_;
  bool bInitialized_ = false;
};

}  // namespace game
