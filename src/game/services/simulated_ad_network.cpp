/*
 * Acts out a rewarded-ad SDK with three routines: one delays initialisation, one waits out a load,
 * one counts down the ad on screen. Configure and SetSdkKey come before InitializeSdk, and loads
 * are ignored until the first routine has finished. A fill is held in loaded_, ShowRewardedAd
 * moves it to shown_, and Hide ends the show, whether the countdown ran out or the overlay asked
 * to close. Listeners follow all of this through the rewarded_ events.
 */
#include "game/services/simulated_ad_network.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/platform/log.h"
#include "game/services/ad_overlay.h"

namespace game {

namespace {

constexpr const char* kRewardedFormat = "REWARDED";

// Enough of a key to tell two apart in a log, never enough to use it.
std::string Masked(const std::string& key) {
  return fmt::format("{}… ({} characters)", key.substr(0, 4), key.size());
}

// The configured amount as written (0.0125, not 0.012500000186…): settings are read as floats.
double Dollars(float amount) {
  // fmt prints the shortest digits that read back as the same float, so parsing them gives the
  // double nearest to the written decimal; a plain cast would carry the float's rounding along.
  return std::stod(fmt::format("{}", amount));
}

}  // namespace

void SimulatedAdNetwork::Configure(const AdNetworkSettings& settings, engine::AdsMode mode,
                                   AdOverlay::Builder overlay, const std::string& state,
                                   std::optional<std::uint32_t> seed) {
  settings_ = settings;
  mode_ = mode;
  buildOverlay_ = std::move(overlay);
  std::istringstream saved(state);
  // Seeds only when nothing was restored, since seeding after a good read would throw away the
  // continued sequence. An explicit seed wins over the one in the settings.
  if (state.empty() || !(saved >> random_)) {
    random_.seed(seed.value_or(static_cast<std::uint32_t>(settings.seed)));
  }
}

std::uint32_t SimulatedAdNetwork::StartSeed(const AdNetworkSettings& settings, bool window,
                                            std::optional<std::uint64_t> runSeed) {
  if (window) return std::random_device()();
  const auto seed = static_cast<std::uint32_t>(settings.seed);
  if (!runSeed) return seed;
  // The product wraps at 64 bits and its upper half is kept, so neighbouring run seeds land far
  // apart: 1 gives 0x9E3779B9, while 0 gives 0 and leaves the settings' seed unchanged.
  return seed ^ static_cast<std::uint32_t>(*runSeed * 0x9E3779B97F4A7C15u >> 32);
}

std::string SimulatedAdNetwork::State() const {
  std::ostringstream text;
  text << random_;
  return text.str();
}

void SimulatedAdNetwork::SetSdkKey(const std::string& key) {
  sdkKey_ = key;
}

void SimulatedAdNetwork::InitializeSdk() {
  if (sdkKey_.empty()) {
    engine::Log::Error("ad SDK: cannot initialise without an SDK key");
    return;
  }
  if (initialized_ || initializing_) return;
  initializing_ = true;
  VerboseLog(fmt::format("initialising with SDK key {}", Masked(sdkKey_)));
  StartRoutine(InitRoutine());
}

engine::Routine SimulatedAdNetwork::InitRoutine() {
  // The SDK starts on its own from the call, while the game builds its first frames.
  const double readyAt = engine::Time::realtimeSinceStartup() + settings_.initDelay;
  co_await engine::WaitUntil([readyAt] { return engine::Time::realtimeSinceStartup() >= readyAt; });
  // Both flags change before the event, so a listener can request its first load from inside the
  // handler.
  initializing_ = false;
  initialized_ = true;
  onSdkInitialized_.Invoke();
}

void SimulatedAdNetwork::ShowMediationDebugger() {
  engine::Log::Info("ad SDK: mediation debugger: waterfall \"{}\", {} sources, {} ad units",
                    settings_.waterfallName, settings_.sources.size(), settings_.adUnits.size());
}

void SimulatedAdNetwork::LoadRewardedAd(const std::string& adUnitId) {
  // One load runs at a time, whatever its unit: a request made meanwhile is dropped, not queued.
  if (!initialized_ || loading_.IsRunning()) return;
  if (hasLoaded_ && loaded_.AdUnitIdentifier == adUnitId) return;
  loading_ = StartRoutine(LoadRoutine(adUnitId));
}

// Takes the id by value because the routine outlives the call; a reference could dangle after the
// wait.
engine::Routine SimulatedAdNetwork::LoadRoutine(std::string adUnitId) {
  const float latency =
      settings_.loadLatencyMin +
      static_cast<float>(Draw()) * (settings_.loadLatencyMax - settings_.loadLatencyMin);
  // In None mode the share is not drawn at all, so such a load uses two draws instead of three.
  const bool noFill = mode_ == engine::AdsMode::None || Draw() < settings_.failedLoadShare;
  const AdNetworkSource* source = PickSource();
  // All draws of a load are made before its wait, so the state reported here already covers them,
  // even if the game closes before the ad arrives.
  if (onStateChanged) onStateChanged(State());
  VerboseLog(fmt::format("loading a rewarded ad for {}", adUnitId));
  co_await engine::WaitRealtime(latency);

  const auto& units = settings_.adUnits;
  const bool knownUnit = std::find(units.begin(), units.end(), adUnitId) != units.end();
  // An unknown unit is reported as such even when the draw also found no fill. A null source, from
  // an empty source list, counts as no fill.
  if (!knownUnit || noFill || !source) {
    SdkErrorInfo error;
    error.Code =
        knownUnit ? SdkErrorInfo::ErrorCode::NoFill : SdkErrorInfo::ErrorCode::InvalidAdUnitId;
    error.Message = knownUnit ? "No ad to show" : fmt::format("Unknown ad unit \"{}\"", adUnitId);
    error.AdLoadFailureInfo = knownUnit ? "no source of the waterfall filled" : "";
    error.Waterfall = Waterfall(latency);
    rewarded_.OnAdLoadFailedEvent.Invoke(adUnitId, error);
    co_return;
  }
  loaded_ = SdkAdInfo{adUnitId, kRewardedFormat, source->name, Dollars(source->revenue),
                      Waterfall(latency)};
  hasLoaded_ = true;
  rewarded_.OnAdLoadedEvent.Invoke(adUnitId, loaded_);
}

bool SimulatedAdNetwork::IsRewardedAdReady(const std::string& adUnitId) const {
  return initialized_ && !showing_ && hasLoaded_ && loaded_.AdUnitIdentifier == adUnitId;
}

void SimulatedAdNetwork::ShowRewardedAd(const std::string& adUnitId) {
  if (!IsRewardedAdReady(adUnitId)) return;
  // The held ad is spent even if the display then fails, so another show needs another load. The
  // copy in shown_ stays valid when a load replaces loaded_ during the show.
  hasLoaded_ = false;
  shown_ = loaded_;
  if (mode_ == engine::AdsMode::Fail) {
    SdkErrorInfo error;
    error.Code = SdkErrorInfo::ErrorCode::AdDisplayFailed;
    error.Message = "The ad could not be shown";
    error.Waterfall = shown_.Waterfall;
    rewarded_.OnAdDisplayFailedEvent.Invoke(adUnitId, error, shown_);
    return;
  }
  showing_ = true;
  if (buildOverlay_)
    overlay_ = buildOverlay_(shown_.NetworkName, settings_.adLength, [this] { Hide(false); });
  rewarded_.OnAdDisplayedEvent.Invoke(adUnitId, shown_);
  rewarded_.OnAdRevenuePaidEvent.Invoke(adUnitId, shown_);
  show_ = StartRoutine(ShowRoutine());
}

engine::Routine SimulatedAdNetwork::ShowRoutine() {
  float left = settings_.adLength;
  while (left > 0) {
    if (overlay_) overlay_->SetSecondsLeft(left);
    co_await engine::NextFrame();
    left -= engine::Time::unscaledDeltaTime();
  }
  Hide(true);
}

void SimulatedAdNetwork::Hide(bool rewarded) {
  // Whichever ending comes second stops here. Clearing the flag before closing the overlay also
  // covers a close that calls back into Hide.
  if (!showing_) return;
  showing_ = false;
  show_.Stop();
  if (overlay_) overlay_->Close();
  overlay_.Reset();
  // A copy, so both events describe the same ad even if a handler shows the next one and
  // overwrites shown_.
  const SdkAdInfo shown = shown_;
  // A real SDK sends the reward before the hide.
  if (rewarded) rewarded_.OnAdReceivedRewardEvent.Invoke(shown.AdUnitIdentifier, shown);
  rewarded_.OnAdHiddenEvent.Invoke(shown.AdUnitIdentifier, shown);
}

double SimulatedAdNetwork::Draw() {
  // Spelled out rather than a standard distribution, whose results differ between libraries.
  return static_cast<double>(random_() >> 8) / static_cast<double>(1u << 24);
}

const AdNetworkSource* SimulatedAdNetwork::PickSource() {
  float total = 0;
  for (const AdNetworkSource& source : settings_.sources) total += source.weight;
  float pick = static_cast<float>(Draw()) * total;
  // Walks the weights as adjoining stretches. With weights 3 and 1, a draw of 0.5 gives 2 and
  // takes the first source; 0.875 gives 3.5, leaves 0.5 after the first and takes the second. The
  // last source catches what rounding leaves over.
  for (const AdNetworkSource& source : settings_.sources) {
    if (pick < source.weight) return &source;
    pick -= source.weight;
  }
  return settings_.sources.empty() ? nullptr : &settings_.sources.back();
}

WaterfallInfo SimulatedAdNetwork::Waterfall(float latencySeconds) const {
  return {settings_.waterfallName, settings_.waterfallName,
          static_cast<long>(std::lround(latencySeconds * 1000.0f))};
}

void SimulatedAdNetwork::VerboseLog(const std::string& line) const {
  if (verbose_) engine::Log::Info("ad SDK: {}", line);
}

}  // namespace game
