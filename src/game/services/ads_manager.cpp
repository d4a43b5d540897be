#include "game/services/ads_manager.h"

#include "engine/platform/log.h"
#include "game/services/simulated_ad_network.h"

namespace game {

void AdsManager::Init(SimulatedAdNetwork* network) {
  network_ = network;
  network->onFinishAdsEvent = [this](bool rewarded) { OnFinished(rewarded); };
  network->onErrorEvent = [this](const std::string& error) {
    engine::Log::Error("[Tambrel] rewarded ad failed to display: {}", error);
    network_->CancelRewardedAd();
  };
  bInitialized_ = true;
}

bool AdsManager::Ready() {
  AdsManager* self = Instance();
  return self && self->bInitialized_ && self->network_ && self->network_->bInitialized();
}

bool AdsManager::HasLoadedAd(EAdType adType) {
  AdsManager* self = Instance();
  if (!self || adType != EAdType::REWARDED || !self->network_) return false;
  return self->network_->IsReady(true);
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
    self->CheckInternet();
    return EResultCode::NOT_LOADED;
  }
  self->pendingObject_ = ObjectRef;
  self->pendingCallback_ = std::move(OnFinishAds);
  self->network_->ShowRewarded(Placement);
  return EResultCode::OK;
}

void AdsManager::OnFinished(bool rewarded) {
  auto callback = std::move(pendingCallback_);
  auto object = std::move(pendingObject_);
  pendingCallback_ = nullptr;
  pendingObject_.Reset();
  if (callback && object) callback(rewarded);
}

void AdsManager::CheckInternet() {
  // The local network is always reachable; the check only nudges a stalled load.
  if (network_) network_->LoadRewardedAd();
}

}  // namespace game
