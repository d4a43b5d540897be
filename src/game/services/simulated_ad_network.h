#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>

#include "engine/automation/launch_options.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/singleton.h"
#include "engine/routine/routine.h"
#include "game/core/services_settings.h"
#include "game/services/ad_overlay.h"
#include "game/services/sdk_ad_info.h"
#include "game/services/sdk_error_info.h"

namespace game {

// The callbacks of one ad format. Only the rewarded format is ever loaded; the others exist so
// that listeners subscribe to the SDK the way they would to a real one.
struct AdFormatEvents {
  engine::Event<const std::string&, const SdkAdInfo&> OnAdLoadedEvent;
  engine::Event<const std::string&, const SdkErrorInfo&> OnAdLoadFailedEvent;
  engine::Event<const std::string&, const SdkAdInfo&> OnAdDisplayedEvent;
  engine::Event<const std::string&, const SdkAdInfo&> OnAdHiddenEvent;
  engine::Event<const std::string&, const SdkErrorInfo&, const SdkAdInfo&> OnAdDisplayFailedEvent;
  engine::Event<const std::string&, const SdkAdInfo&> OnAdReceivedRewardEvent;
  engine::Event<const std::string&, const SdkAdInfo&> OnAdRevenuePaidEvent;
};

// Stand-in for the ad mediation SDK, reached class-wide like the real one. Loads take a latency
// drawn from the settings and fail for their share of no fill; a fill comes from one of the
// configured sources, whose revenue every impression pays. The ad shows as an in-game overlay
// with a countdown and a Close button. Waits run in unscaled time, so an ad plays on while the
// game is paused. The SDK draws from its own source, whose state a launch can carry on from the
// one before: restarted from the same seed every launch, every launch's first loads would come
// out the same, and the long-run figures would never match the settings.
class SimulatedAdNetwork : public engine::StaticInstance<SimulatedAdNetwork> {
 public:
  // The stand-in's own behaviour; call before InitializeSdk. The mode of the command line:
  // Fill as configured, None finds no fill at all, Fail fails every display. overlay builds what
  // the player sees while an ad plays; without one the ad plays unseen.
  // state continues the draws of an earlier launch; without one they start from the settings'
  // seed.
  // A state that does not read starts from the seed.
  void Configure(const AdNetworkSettings& settings, engine::AdsMode mode,
                 AdOverlay::Builder overlay = {}, const std::string& state = {},
                 std::optional<std::uint32_t> seed = {});
  // Where a launch without a saved state starts: in a window, entropy; otherwise the settings'
  // seed, mixed with the run's when it has one, so a run repeats.
  static std::uint32_t StartSeed(const AdNetworkSettings& settings, bool window,
                                 std::optional<std::uint64_t> runSeed);
  // The draws' state now, for the next launch to carry on from.
  std::string State() const;
  // Told the state after each load's draws, to keep it for the next launch.
  std::function<void(const std::string&)> onStateChanged;

  void SetSdkKey(const std::string& key);
  // Reports OnSdkInitializedEvent after the configured delay; refused without a key.
  void InitializeSdk();
  void SetVerboseLogging(bool enabled) { verbose_ = enabled; }
  void ShowMediationDebugger();
  bool IsInitialized() const { return initialized_; }

  // A load for a unit that is already loaded or loading is ignored.
  void LoadRewardedAd(const std::string& adUnitId);
  bool IsRewardedAdReady(const std::string& adUnitId) const;
  void ShowRewardedAd(const std::string& adUnitId);
  bool IsShowing() const { return showing_; }

  engine::Event<>& OnSdkInitializedEvent() { return onSdkInitialized_; }
  AdFormatEvents& Interstitial() { return interstitial_; }
  AdFormatEvents& Rewarded() { return rewarded_; }
  AdFormatEvents& Banner() { return banner_; }
  AdFormatEvents& MRec() { return mrec_; }

 private:
  engine::Routine InitRoutine();
  engine::Routine LoadRoutine(std::string adUnitId);
  engine::Routine ShowRoutine();
  void Hide(bool rewarded);
  // A uniform draw in [0, 1) from the SDK's own source.
  double Draw();
  // The source that fills a load, by weight; nullptr when there is none.
  const AdNetworkSource* PickSource();
  WaterfallInfo Waterfall(float latencySeconds) const;
  void VerboseLog(const std::string& line) const;

  AdNetworkSettings settings_;
  engine::AdsMode mode_ = engine::AdsMode::Fill;
  std::mt19937 random_;
  std::string sdkKey_;
  engine::Event<> onSdkInitialized_;
  AdFormatEvents interstitial_, rewarded_, banner_, mrec_;
  AdOverlay::Builder buildOverlay_;
  engine::Ref<AdOverlay> overlay_;
  engine::RoutineHandle loading_;
  engine::RoutineHandle show_;
  // The ad held for the one unit that is loaded, and the one on screen.
  SdkAdInfo loaded_;
  SdkAdInfo shown_;
  bool hasLoaded_ = false;
  bool initialized_ = false;
  bool initializing_ = false;
  bool showing_ = false;
  bool verbose_ = false;
};

}  // namespace game
