/*
 * Writes an "ad_impression" record for each paid impression with revenue above 0. Start creates
 * the sink, checks that its file can be used, subscribes to four ad formats and only then sets
 * bInitialized; OnAdRevenuePaidEvent sends nothing while that flag is false. The flag is static
 * and shared by all instances, while the sink and the subscriptions belong to each one.
 */
#include "game/services/firebase_comp.h"

#include "engine/platform/log.h"
#include "game/core/game_config.h"
#include "game/services/local_analytics_sink.h"
#include "game/services/simulated_ad_network.h"

namespace game {

std::string FirebaseComp::CheckDependencies(const LocalAnalyticsSink& sdk) {
  // The name is tested first, so a missing file name and an unwritable file give different
  // answers.
  if (sdk.FileName().empty()) return "unavailable_missing";
  return sdk.Writable() ? "available" : "unavailable_other";
}

void FirebaseComp::Start() {
  sdk_ = std::make_unique<LocalAnalyticsSink>(CurrentConfig().services.analytics.adsEventsFileName);
  // On a phone the check completes on a worker thread; the local one answers at once.
  const std::string status = CheckDependencies(*sdk_);
  if (status != "available") {
    engine::Log::Error("Could not resolve all Firebase dependencies: {}", status);
    return;
  }
  SimulatedAdNetwork* ads = SimulatedAdNetwork::Instance();
  if (!ads) {
    engine::Log::Error("[Tambrel] the ad SDK is missing; no paid impressions are reported");
    return;
  }
  engine::Log::Info("Analytics exist");
  for (AdFormatEvents* format :
       {&ads->Interstitial(), &ads->Rewarded(), &ads->Banner(), &ads->MRec()}) {
    subscriptions_.push_back(format->OnAdRevenuePaidEvent.Subscribe(
        [this](const std::string&, const SdkAdInfo& ad) { OnAdRevenuePaidEvent(ad); }));
  }
  bInitialized = true;
}

void FirebaseComp::OnAdRevenuePaidEvent(const SdkAdInfo& adInfo) {
  // Drops house ads, which pay 0, as well as calls before Start has finished.
  if (adInfo.Revenue <= 0 || !bInitialized) return;
  nlohmann::ordered_json parameters;
  parameters["ad_platform"] = "AppLovin";
  parameters["ad_source"] = adInfo.NetworkName;
  parameters["ad_unit_name"] = adInfo.AdUnitIdentifier;
  parameters["ad_format"] = adInfo.AdFormat;
  parameters["value"] = adInfo.Revenue;
  parameters["currency"] = "USD";
  sdk_->Send("ad_impression", parameters);
  engine::Log::Info("Revenue logged {0}", adInfo.ToString());
}

}  // namespace game
