/*
 * Passes rewarded-ad requests to the mediation glue and turns its callbacks into analytics events
 * and an answer to the requester. ShowRewarded stores the requester, its callback and the
 * placement; the glue's callbacks then read that state, and OnFinished clears it. Init has to run
 * first, because the static calls work through the glue it finds.
 */
#include "game/services/ads_manager.h"

#include <utility>

#include "engine/platform/log.h"
#include "game/core/services_settings.h"
#include "game/services/ad_info.h"
#include "game/services/app_lovin_comp.h"

namespace game {

namespace {
// The local ad network is always reachable.
constexpr bool kHasInternet = true;
}  // namespace

void AdsManager::Init(const MAXCustomSettings& settings) {
  glue_ = GetComponent<AppLovinComp>();
  if (!glue_) {
    engine::Log::Error("[Tambrel] AdsManager has no AppLovinComp beside it; ads stay off");
    return;
  }
  // The handlers are in place before the glue starts, because the glue skips an empty handler and
  // the notification would be lost.
  glue_->onFinishAdsEvent = [this](bool rewarded) { OnFinished(rewarded); };
  glue_->onDisplayedEvent = [this] { OnDisplayed(); };
  glue_->onErrorEvent = [this](const SdkAdInfo* adInfo, const SdkErrorInfo* errorInfo, EAdType) {
    OnDisplayError(adInfo, errorInfo);
  };
  glue_->Init(settings);
  bInitialized_ = true;
}

bool AdsManager::Ready() {
  AdsManager* self = Instance();
  return self && self->bInitialized_ && self->glue_ && self->glue_->bInitialized();
}

bool AdsManager::HasLoadedAd(EAdType adType) {
  AdsManager* self = Instance();
  if (!self || adType != EAdType::REWARDED || !self->glue_) return false;
  return self->glue_->IsReady(true);
}

AdsManager::EResultCode AdsManager::ShowRewarded(engine::Ref<engine::Object> ObjectRef,
                                                 std::function<void(bool)> OnFinishAds,
                                                 const std::string& Placement) {
  AdsManager* self = Instance();
  if (!self) {
    engine::Log::Error("[Tambrel] ShowRewarded: the ads manager does not exist");
    return EResultCode::ERROR;
  }
  if (!HasLoadedAd(EAdType::REWARDED)) {
    self->onAdNotLoaded_.Invoke(AdInfo(Placement, EAdType::REWARDED, kHasInternet, "not_loaded"));
    self->CheckInternet();
    return EResultCode::NOT_LOADED;
  }
  // Stored before the glue is called, so a callback that arrives during that call already finds
  // the request.
  self->pendingObject_ = ObjectRef;
  self->pendingCallback_ = std::move(OnFinishAds);
  self->showing_ = Placement;
  self->failed_ = false;
  const AdInfo request(Placement, EAdType::REWARDED, kHasInternet, "available");
  self->onAdAvailable_.Invoke(request);
  self->glue_->ShowRewarded();
  return EResultCode::OK;
}

void AdsManager::OnDisplayed() {
  // An ad that fails to display never started.
  if (showing_ && !failed_) {
    onAdStarted_.Invoke(AdInfo(*showing_, EAdType::REWARDED, kHasInternet, "available"));
  }
}

void AdsManager::OnDisplayError(const SdkAdInfo* adInfo, const SdkErrorInfo* errorInfo) {
  // Set before CancelRewardedAd, which reports false and so runs OnFinished inside this call. With
  // the flag set, OnFinished sends no "canceled" event after the error event.
  failed_ = true;
  onAdError_.Invoke(adInfo, errorInfo,
                    AdInfo(showing_.value_or(""), EAdType::REWARDED, kHasInternet, "error"));
  engine::Log::Error("[Tambrel] rewarded ad failed to display");
  glue_->CancelRewardedAd();
}

void AdsManager::OnFinished(bool rewarded) {
  if (showing_ && !failed_) {
    onAdWatched_.Invoke(
        AdInfo(*showing_, EAdType::REWARDED, kHasInternet, rewarded ? "watched" : "canceled"));
  }
  showing_.reset();
  // The request is moved into locals and the members are cleared before the callback runs. The
  // callback can then ask for another ad at once without its new request being wiped here.
  auto callback = std::move(pendingCallback_);
  auto object = std::move(pendingObject_);
  pendingCallback_ = nullptr;
  pendingObject_.Reset();
  if (callback && object) callback(rewarded);
}

void AdsManager::CheckInternet() {
  // The check only nudges a stalled load.
  if (glue_ && glue_->bInitialized()) glue_->LoadRewardedAd();
}

}  // namespace game
