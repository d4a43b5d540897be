#include "game/services/simulated_ad_network.h"

#include "engine/core/time.h"
#include "engine/platform/log.h"
#include "game/services/ad_overlay.h"

namespace game {

void SimulatedAdNetwork::Init(const AdNetworkSettings& settings, engine::AdsMode mode) {
  settings_ = settings;
  mode_ = mode;
  StartRoutine(InitRoutine());
}

engine::Routine SimulatedAdNetwork::InitRoutine() {
  co_await engine::WaitRealtime(settings_.initDelay);
  initialized_ = true;
  engine::Log::Info("[Tambrel] AppLovin is initialized");
  LoadRewardedAd();
}

void SimulatedAdNetwork::LoadRewardedAd() {
  if (!initialized_ || loaded_ || showing_ || loading_.IsRunning()) return;
  loading_ = StartRoutine(LoadRoutine());
}

engine::Routine SimulatedAdNetwork::LoadRoutine() {
  for (;;) {
    co_await engine::WaitRealtime(settings_.loadDelay);
    if (mode_ != engine::AdsMode::None) break;
    // No fill: retry like a real network would.
    co_await engine::WaitRealtime(settings_.retryDelay);
  }
  loaded_ = true;
  if (onAdLoadedEvent) onAdLoadedEvent(true);
}

void SimulatedAdNetwork::ShowRewarded(const std::string& placement) {
  if (!IsReady(true)) return;
  loaded_ = false;
  if (mode_ == engine::AdsMode::Fail) {
    if (onErrorEvent) onErrorEvent("display failed for placement " + placement);
    LoadRewardedAd();
    return;
  }
  showing_ = true;
  overlay_ = AdOverlay::Open(placement, settings_.adLength, [this] { Hide(false); });
  show_ = StartRoutine(ShowRoutine(placement));
}

engine::Routine SimulatedAdNetwork::ShowRoutine(std::string placement) {
  float left = settings_.adLength;
  while (left > 0) {
    if (overlay_) overlay_->SetSecondsLeft(left);
    co_await engine::NextFrame();
    left -= engine::Time::unscaledDeltaTime();
  }
  engine::Log::Info("[Tambrel] rewarded ad watched: {}", placement);
  Hide(true);
}

void SimulatedAdNetwork::Hide(bool rewarded) {
  if (!showing_) return;
  showing_ = false;
  show_.Stop();
  if (overlay_) overlay_->Close();
  overlay_.Reset();
  if (onFinishAdsEvent) onFinishAdsEvent(rewarded);
  LoadRewardedAd();
}

void SimulatedAdNetwork::CancelRewardedAd() {
  if (showing_) return Hide(false);
  if (onFinishAdsEvent) onFinishAdsEvent(false);
}

}  // namespace game
