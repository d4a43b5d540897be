/*
 * Turns the first start, one chosen game event and paid ad impressions into attribution records.
 * Init creates the sink, and until then the event handlers write nothing. OnAdStarted leaves the
 * placement behind for the revenue records that follow.
 */
#include "game/services/apps_flyer_comp.h"

#include <algorithm>

#include "engine/platform/log.h"
#include "engine/platform/preferences.h"
#include "game/core/game_config.h"
#include "game/services/ad_info.h"
#include "game/services/local_analytics_sink.h"
#include "game/services/simulated_ad_network.h"

namespace game {

namespace {

constexpr std::size_t kDevKeyLength = 22;
// The attribution SDK remembers across runs that it has reported the install.
constexpr std::string_view kInstallReportedKey = "AppsFlyerInstallReported";

// The count has to be stored as an int: 1 matches, while 2, the float 1.0 and the string "1" do
// not. A "battle-end" without the parameter does not match either.
bool IsFirstBattleEnd(const std::string& eventName, const AnalyticsParameters& parameters) {
  if (eventName != "battle-end") return false;
  return std::any_of(parameters.begin(), parameters.end(), [](const auto& parameter) {
    const int* count = std::get_if<int>(&parameter.second);
    return parameter.first == "battle-count" && count && *count == 1;
  });
}

}  // namespace

void AppsFlyerComp::Init() {
  const GameConfig& config = CurrentConfig();
  // Only the length is checked. With 21 or 23 characters sdk_ stays null and no ad events are
  // subscribed.
  if (config.services.ads.APPSFLYER_SDK_KEY.size() != kDevKeyLength) {
    engine::Log::Error("[Tambrel] AppsFlyer cannot start without a {}-character developer key",
                       kDevKeyLength);
    return;
  }
  sdk_ = std::make_unique<LocalAnalyticsSink>(config.services.analytics.attributionFileName);
  if (!engine::Preferences::HasKey(kInstallReportedKey)) {
    sdk_->Send("af_install", nlohmann::ordered_json::object());
    engine::Preferences::SetInt(kInstallReportedKey, 1);
    if (const auto saved = engine::Preferences::Save(); !saved)
      engine::Log::Error("preferences not saved: {}", saved.Error());
  }
  // Without an ad network the install and battle records still work; only the revenue records are
  // absent.
  if (SimulatedAdNetwork* ads = SimulatedAdNetwork::Instance()) {
    for (AdFormatEvents* format : {&ads->Interstitial(), &ads->Rewarded(), &ads->Banner()}) {
      subscriptions_.push_back(format->OnAdRevenuePaidEvent.Subscribe(
          [this](const std::string&, const SdkAdInfo& ad) { OnAdRevenuePaidEvent(ad); }));
    }
  }
}

void AppsFlyerComp::OnGameEvent(const std::string& eventName,
                                const AnalyticsParameters& parameters) {
  if (sdk_ && IsFirstBattleEnd(eventName, parameters))
    sdk_->Send("af_first_battle", nlohmann::ordered_json::object());
}

void AppsFlyerComp::OnAdStarted(const AdInfo& adInfo) {
  // Kept until the next ad starts, so an impression paid before the first start is recorded with
  // an empty placement.
  placement_ = adInfo.Placement;
}

void AppsFlyerComp::OnAdRevenuePaidEvent(const SdkAdInfo& adInfo) {
  if (!sdk_) return;
  nlohmann::ordered_json parameters;
  parameters["network"] = adInfo.NetworkName;
  parameters["ad_unit"] = adInfo.AdUnitIdentifier;
  parameters["ad_format"] = adInfo.AdFormat;
  parameters["placement"] = placement_;
  parameters["revenue"] = adInfo.Revenue;
  parameters["currency"] = "USD";
  sdk_->Send("af_ad_revenue", parameters);
}

}  // namespace game
