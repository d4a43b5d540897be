#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "game/services/analytics_parameters.h"
#include "game/services/local_analytics_sink.h"

namespace game {

struct AdFormatEvents;
struct AdInfo;
struct SdkAdInfo;
struct SdkErrorInfo;

// The first analytics sink: the game's custom events, the ad facade's notifications, the ad
// load results and the ad revenue. The SDK behind it is a local file in the data folder.
class AppMetricaComp : public engine::Behaviour {
 public:
  bool bSendAdRevenue = true;
  bool bSendLatencyEvents = true;
  // Every sent custom event is also written to the log.
  bool bLogEventsOnDevice = false;

  // Starts the SDK from the settings asset; until then events are dropped with an error line.
  static void Activate();
  // Activates, then subscribes to the ad SDK as the switches say.
  void Init();
  void SendCustomEvent(const std::string& eventName, const AnalyticsParameters& parameters,
                       bool bSendEventsBuffer);
  void VideoAdAvailable(const AdInfo& adInfo);
  void VideoAdStarted(const AdInfo& adInfo);
  void VideoAdWatched(const AdInfo& adInfo);
  void VideoAdError(const SdkAdInfo* adInfo, const SdkErrorInfo* errorInfo,
                    const std::string& placement);
  // A request while no ad was loaded.
  void VideoAdNotLoaded(const AdInfo& adInfo);
  void RateUs(int rateResult);

  static AnalyticsParameters GetAdAttributes(const AdInfo& adInfo);
  // The bucket of a load's latency: "<1", "1-5" … "120-180", ">180".
  static std::string GetLatencyRange(long latencyMillis);

 private:
  void Subscribe(AdFormatEvents& format, const std::string& adType);
  void OnAdRevenuePaidEvent(const SdkAdInfo& adInfo);
  void SendLoadResult(const char* eventName, long latencyMillis, const std::string& waterfall,
                      const std::string& adType);

  static inline std::unique_ptr<LocalAnalyticsSink> sdk_;
  std::vector<engine::Subscription> subscriptions_;
};

}  // namespace game
