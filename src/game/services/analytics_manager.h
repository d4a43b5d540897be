#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/singleton.h"
#include "game/services/analytics_parameters.h"

namespace game {

class AppMetricaComp;
class AppsFlyerComp;
struct AdInfo;
struct SdkAdInfo;
struct SdkErrorInfo;

// The one door to analytics. Lives for the whole run; callers only use the class-wide calls.
// The sinks live on the same object: AppMetricaComp takes the game's events, AppsFlyerComp the
// attribution, FirebaseComp the paid impressions.
class AnalyticsManager : public engine::PersistentSingleton<AnalyticsManager> {
 public:
  static constexpr int VERSION = 5;
  // The ad mediation glue calls Init() once the ad SDK is ready.
  bool bUseAutoInit = true;
  bool bSubscribeOnStart = true;
  engine::Ref<game::AppMetricaComp> AppMetricaComp;
  engine::Ref<game::AppsFlyerComp> AppsFlyerComp;

  static bool Exist() { return Instance() != nullptr; }
  // Hands the event to the first analytics sink; without the facade or its sink only logs.
  // Failures are never reported to the caller.
  static void CustomEvent(const std::string& eventName, const AnalyticsParameters& parameters = {},
                          bool bSendEventsBuffer = false);

  // Once per run; a second call only logs.
  void Init();
  bool bInitialized() const { return initialized_; }
  void OnAdAvailable(const AdInfo& adInfo);
  void OnAdStarted(const AdInfo& adInfo);
  void OnAdWatched(const AdInfo& adInfo);
  void OnAdError(const SdkAdInfo* adInfo, const SdkErrorInfo* errorInfo, const AdInfo& request);
  void OnAdNotLoaded(const AdInfo& adInfo);
  void RateUs(int rateResult);

 protected:
  bool Register() override;
  void Start() override;

 private:
  // The first sink, or nullptr after logging why there is none.
  static game::AppMetricaComp* Metrica();

  std::vector<engine::Subscription> adSubscriptions_;
  bool initialized_ = false;
};

}  // namespace game
