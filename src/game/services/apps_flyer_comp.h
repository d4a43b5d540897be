#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "game/services/analytics_parameters.h"
#include "game/services/local_analytics_sink.h"

namespace game {

struct AdInfo;
struct SdkAdInfo;

// The attribution sink: "af_install" once per installation, "af_first_battle" when the first
// battle ends and "af_ad_revenue" for every paid impression, with the placement of the ad on
// screen. Its SDK is a local file in the data folder.
class AppsFlyerComp : public engine::Behaviour {
 public:
  // Starts the attribution SDK with the developer key of the settings; without a well-formed
  // key it stays off.
  void Init();
  bool Started() const { return sdk_ != nullptr; }
  // Every custom event of the game passes by; the milestones are picked out of them.
  void OnGameEvent(const std::string& eventName, const AnalyticsParameters& parameters);
  void OnAdStarted(const AdInfo& adInfo);

 private:
  void OnAdRevenuePaidEvent(const SdkAdInfo& adInfo);

  std::unique_ptr<LocalAnalyticsSink> sdk_;
  std::vector<engine::Subscription> subscriptions_;
  std::string placement_;
};

}  // namespace game
