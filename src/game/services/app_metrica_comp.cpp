/*
 * Turns ad notifications, load results, rating answers and free-form game events into records of
 * one LocalAnalyticsSink. Init opens the sink through Activate and then subscribes to three ad
 * formats; the load handlers and the VideoAd methods build a parameter list and hand it to
 * SendCustomEvent, which writes it. Paid revenue goes straight to the sink instead. The sink is
 * static and shared by all instances, while switches and subscriptions belong to each instance.
 * bSendAdRevenue and bSendLatencyEvents are read while subscribing, so changing them later does
 * not affect subscriptions already made.
 */
#include "game/services/app_metrica_comp.h"

#include <array>
#include <utility>

#include "engine/platform/log.h"
#include "game/core/game_config.h"
#include "game/services/ad_info.h"
#include "game/services/local_analytics_sink.h"
#include "game/services/sdk_ad_info.h"
#include "game/services/sdk_error_info.h"
#include "game/services/simulated_ad_network.h"

namespace game {

namespace {

struct LatencyBucket {
  long below;
  const char* name;
};

// First match wins; the one-second steps end at 6000, not 5000.
constexpr std::array<LatencyBucket, 12> kLatencyBuckets{{{1000, "<1"},
                                                         {6000, "1-5"},
                                                         {10000, "5-10"},
                                                         {15000, "10-15"},
                                                         {20000, "15-20"},
                                                         {25000, "20-25"},
                                                         {30000, "25-30"},
                                                         {40000, "30-40"},
                                                         {50000, "40-50"},
                                                         {60000, "50-60"},
                                                         {90000, "60-90"},
                                                         {120000, "90-120"}}};

std::string OrNull(const std::string& text) {
  return text.empty() ? "NULL" : text;
}

std::string AdTypeName(AdsManager::EAdType type) {
  switch (type) {
    case AdsManager::EAdType::REWARDED:
      return "rewarded";
    case AdsManager::EAdType::BANNER:
      return "banner";
    case AdsManager::EAdType::INTER:
      // INTER shares the return after the switch, so a value outside the three also reads as
      // interstitial and each path has a result.
      break;
  }
  return "interstitial";
}

std::string ValueText(const AnalyticsValue& value) {
  return std::visit(
      [](const auto& v) -> std::string {
        // Strings pass unchanged; the other alternatives, such as the int of rate_us, go through
        // fmt.
        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) {
          return v;
        } else {
          return fmt::format("{}", v);
        }
      },
      value);
}

}  // namespace

void AppMetricaComp::Activate() {
  const GameConfig& config = CurrentConfig();
  // Crash reports and data sending on, sessions end after 300 s away, no location, no SDK logs:
  // the local SDK keeps only the key and the file.
  if (config.services.ads.appmetricaKey.empty()) {
    engine::Log::Error("[Tambrel] AppMetrica cannot activate without an API key");
    // Dropping an earlier sink here makes a failed activation turn sending off, even if a previous
    // one had succeeded.
    sdk_.reset();
    return;
  }
  sdk_ = std::make_unique<LocalAnalyticsSink>(config.services.analytics.fileName);
  sdk_->StartSession();
}

void AppMetricaComp::Init() {
  Activate();
  SimulatedAdNetwork* ads = SimulatedAdNetwork::Instance();
  if (!ads || (!bSendAdRevenue && !bSendLatencyEvents)) return;
  Subscribe(ads->Interstitial(), "interstitial");
  Subscribe(ads->Rewarded(), "rewarded");
  Subscribe(ads->Banner(), "banner");
}

void AppMetricaComp::Subscribe(AdFormatEvents& format, const std::string& adType) {
  if (bSendAdRevenue) {
    subscriptions_.push_back(format.OnAdRevenuePaidEvent.Subscribe(
        [this](const std::string&, const SdkAdInfo& ad) { OnAdRevenuePaidEvent(ad); }));
  }
  if (!bSendLatencyEvents) return;
  // The handlers outlive this call, so adType is captured by value; a reference would dangle once
  // the string made in Init is gone.
  subscriptions_.push_back(
      format.OnAdLoadedEvent.Subscribe([this, adType](const std::string&, const SdkAdInfo& ad) {
        SendLoadResult("on_ad_loaded", ad.Waterfall.LatencyMillis, ad.Waterfall.TestName, adType);
      }));
  subscriptions_.push_back(format.OnAdLoadFailedEvent.Subscribe(
      [this, adType](const std::string&, const SdkErrorInfo& error) {
        SendLoadResult("on_ad_load_fail", error.Waterfall.LatencyMillis, error.Waterfall.TestName,
                       adType);
      }));
}

void AppMetricaComp::SendCustomEvent(const std::string& eventName,
                                     const AnalyticsParameters& parameters,
                                     bool /*bSendEventsBuffer: the local SDK writes at once*/) {
  if (!sdk_) {
    engine::Log::Error("[Tambrel] AppMetrica is not activated, event dropped: {}", eventName);
    return;
  }
  sdk_->Send(eventName, ToJson(parameters));
  // Reached only after the send, so dropped events leave no device line. RateUs(5) logs "Event:
  // rate_us and params: " followed by "rate_result: 5" on a new line.
  if (!bLogEventsOnDevice) return;
  std::string line = "Event: " + eventName + " and params: ";
  for (const auto& [key, value] : parameters) line += "\n" + key + ": " + ValueText(value);
  engine::Log::Info(line);
}

void AppMetricaComp::VideoAdAvailable(const AdInfo& adInfo) {
  SendCustomEvent("video_ads_available", GetAdAttributes(adInfo), false);
}

void AppMetricaComp::VideoAdStarted(const AdInfo& adInfo) {
  SendCustomEvent("video_ads_started", GetAdAttributes(adInfo), false);
}

void AppMetricaComp::VideoAdWatched(const AdInfo& adInfo) {
  SendCustomEvent("video_ads_watch", GetAdAttributes(adInfo), false);
}

void AppMetricaComp::VideoAdNotLoaded(const AdInfo& adInfo) {
  SendCustomEvent("video_ads_not_loaded", GetAdAttributes(adInfo), false);
}

void AppMetricaComp::VideoAdError(const SdkAdInfo* adInfo, const SdkErrorInfo* errorInfo,
                                  const std::string& placement) {
  // Either pointer may be null: the record keeps its five keys and fills the gaps with "unknown"
  // for the network and "NULL" for the error fields.
  const bool named = adInfo && !adInfo->NetworkName.empty();
  SendCustomEvent(
      "ad_display_error",
      {{"network", named ? adInfo->NetworkName : "unknown"},
       {"error_message", errorInfo ? OrNull(errorInfo->Message) : "NULL"},
       {"error_code", errorInfo ? SdkErrorInfo::NameOf(errorInfo->Code) : "NULL"},
       {"ad_load_failure_info", errorInfo ? OrNull(errorInfo->AdLoadFailureInfo) : "NULL"},
       {"placement", placement}},
      false);
}

void AppMetricaComp::RateUs(int rateResult) {
  SendCustomEvent("rate_us", {{"rate_result", rateResult}}, false);
}

// Shared by the four events built from an AdInfo, so a change here alters them all. The connection
// flag is sent as the int 1 or 0, not as a bool.
AnalyticsParameters AppMetricaComp::GetAdAttributes(const AdInfo& adInfo) {
  return {{"ad_type", AdTypeName(adInfo.AdType)},
          {"placement", adInfo.Placement},
          {"connection", adInfo.HasInternet ? 1 : 0},
          {"result", adInfo.Availability}};
}

// Each bound is exclusive: 999 gives "<1", while 1000 and 5500 both give "1-5" because they are
// below 6000. Values from 120000 up pass the whole table; 179999 gives "120-180" and 180000 gives
// ">180". The table must stay in ascending order, or a wider bucket would hide a narrower one.
std::string AppMetricaComp::GetLatencyRange(long latencyMillis) {
  for (const LatencyBucket& bucket : kLatencyBuckets)
    if (latencyMillis < bucket.below) return bucket.name;
  return latencyMillis > 179999 ? ">180" : "120-180";
}

void AppMetricaComp::OnAdRevenuePaidEvent(const SdkAdInfo& adInfo) {
  // Without a sink the revenue is dropped with no error line, unlike in SendCustomEvent, and
  // bLogEventsOnDevice does not apply.
  if (sdk_) sdk_->SendRevenue(adInfo.Revenue, "USD");
}

void AppMetricaComp::SendLoadResult(const char* eventName, long latencyMillis,
                                    const std::string& waterfall, const std::string& adType) {
  SendCustomEvent(eventName,
                  {{"latency", GetLatencyRange(latencyMillis)},
                   {"waterfall_name", waterfall},
                   {"ad_type", adType}},
                  false);
}

}  // namespace game
