/*
 * Passes game events and ad events on to the analytics sinks on the same object. Start subscribes
 * to the ad facade, and Init looks up and starts the sinks, so an event sent before Init finds no
 * sink and is only logged. Calls meant for the first sink go through Metrica(), which checks that
 * both the manager and the sink exist.
 */
#include "game/services/analytics_manager.h"

#include "engine/platform/log.h"
#include "game/services/ad_info.h"
#include "game/services/ads_manager.h"
#include "game/services/app_metrica_comp.h"
#include "game/services/apps_flyer_comp.h"

namespace game {

bool AnalyticsManager::Register() {
  // A duplicate is only logged here; whether it is accepted is left to the base class, whose
  // result is returned.
  if (HasLiveInstance(this)) engine::Log::Error("Already have Analytics on scene!");
  return PersistentSingleton::Register();
}

void AnalyticsManager::Start() {
  if (!bSubscribeOnStart) return;
  AdsManager* ads = AdsManager::Instance();
  // Subscribing is tried only here, so if the ad facade does not exist by now, its events are not
  // forwarded.
  if (!ads) return;
  // The handles are kept in a member so that the subscriptions last as long as this component; the
  // handlers capture this.
  adSubscriptions_.push_back(
      ads->OnAdAvailable().Subscribe([this](const AdInfo& ad) { OnAdAvailable(ad); }));
  adSubscriptions_.push_back(
      ads->OnAdWatched().Subscribe([this](const AdInfo& ad) { OnAdWatched(ad); }));
  adSubscriptions_.push_back(
      ads->OnAdError().Subscribe([this](const SdkAdInfo* ad, const SdkErrorInfo* error,
                                        const AdInfo& request) { OnAdError(ad, error, request); }));
  adSubscriptions_.push_back(
      ads->OnAdStarted().Subscribe([this](const AdInfo& ad) { OnAdStarted(ad); }));
  adSubscriptions_.push_back(
      ads->OnAdNotLoaded().Subscribe([this](const AdInfo& ad) { OnAdNotLoaded(ad); }));
}

void AnalyticsManager::Init() {
  if (initialized_) {
    engine::Log::Error(
        "[Tambrel] Analytics is trying to initialize for the second time. Check if there is a "
        "logic error!");
    return;
  }
  // The member has the same name as its type and hides it inside the class, so the type must be
  // written with game:: in front.
  AppMetricaComp = GetComponent<game::AppMetricaComp>();
  if (AppMetricaComp) {
    AppMetricaComp->Init();
    engine::Log::Info("[Tambrel] AppMetrica is INITIALIZED!");
  } else {
    engine::Log::Error("[Tambrel] AppMetrica is NOT INITIALIZED!");
  }
  AppsFlyerComp = GetComponent<game::AppsFlyerComp>();
  // The sinks are independent: a missing first one is logged and does not keep the second from
  // starting.
  if (AppsFlyerComp) {
    AppsFlyerComp->Init();
    engine::Log::Info("[Tambrel] AppsFlyer is INITIALIZED!");
  } else {
    engine::Log::Error("[Tambrel] AppsFlyer is NOT INITIALIZED!");
  }
  // Set even when a sink was missing, so a later call does not look for it again.
  initialized_ = true;
}

game::AppMetricaComp* AnalyticsManager::Metrica() {
  AnalyticsManager* self = Instance();
  if (!self) {
    engine::Log::Error("[Tambrel] Analytics Manager doesn't exist!");
    return nullptr;
  }
  // Covers both a manager whose Init has not run yet and one with no such component beside it.
  if (!self->AppMetricaComp) {
    engine::Log::Error("[Tambrel] AppMetrica was not initialized!");
    return nullptr;
  }
  return self->AppMetricaComp.Get();
}

void AnalyticsManager::CustomEvent(const std::string& eventName,
                                   const AnalyticsParameters& parameters, bool bSendEventsBuffer) {
  if (game::AppMetricaComp* metrica = Metrica())
    metrica->SendCustomEvent(eventName, parameters, bSendEventsBuffer);
  // The attribution sink picks the milestones it reports out of the game's events.
  AnalyticsManager* self = Instance();
  // Checked apart from the first sink, so the event still gets here when Metrica() returned
  // nullptr. The buffer flag concerns the first sink only.
  if (self && self->AppsFlyerComp) self->AppsFlyerComp->OnGameEvent(eventName, parameters);
}

void AnalyticsManager::OnAdAvailable(const AdInfo& adInfo) {
  if (game::AppMetricaComp* metrica = Metrica()) metrica->VideoAdAvailable(adInfo);
}

void AnalyticsManager::OnAdStarted(const AdInfo& adInfo) {
  if (game::AppMetricaComp* metrica = Metrica()) metrica->VideoAdStarted(adInfo);
  // Of the ad events, only the start also goes to the second sink. Its absence is not logged here,
  // as Init has already reported it.
  if (AppsFlyerComp) AppsFlyerComp->OnAdStarted(adInfo);
}

void AnalyticsManager::OnAdWatched(const AdInfo& adInfo) {
  if (game::AppMetricaComp* metrica = Metrica()) metrica->VideoAdWatched(adInfo);
}

void AnalyticsManager::OnAdError(const SdkAdInfo* adInfo, const SdkErrorInfo* errorInfo,
                                 const AdInfo& request) {
  // Only the placement is taken from the request. The two SDK records are passed on as pointers
  // and may be null.
  if (game::AppMetricaComp* metrica = Metrica())
    metrica->VideoAdError(adInfo, errorInfo, request.Placement);
}

void AnalyticsManager::OnAdNotLoaded(const AdInfo& adInfo) {
  if (game::AppMetricaComp* metrica = Metrica()) metrica->VideoAdNotLoaded(adInfo);
}

void AnalyticsManager::RateUs(int rateResult) {
  if (game::AppMetricaComp* metrica = Metrica()) metrica->RateUs(rateResult);
}

}  // namespace game
