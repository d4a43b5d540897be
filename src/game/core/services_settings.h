#pragma once

#include <string>
#include <vector>

namespace game {

// The settings asset of the ad mediation glue and of the analytics it starts: keys and unit ids
// are configuration values, never written in code.
struct MAXCustomSettings {
  bool bUseRewardeds = true;
  bool bShowMediationDebugger = false;
  // Verbose SDK logging and the glue's debug lines.
  bool bShowDebug = false;
  std::string RewardedID;
  std::string RewardedID_IOS;
  std::string appmetricaKey;
  std::string APPLOVIN_SDK_KEY;
  std::string APPSFLYER_SDK_KEY;
};

// One ad source of the stand-in's waterfall.
struct AdNetworkSource {
  std::string name;
  // US dollars paid per impression.
  float revenue = 0;
  // Relative chance that this source fills a load.
  float weight = 1;
};

// How the local stand-in for the ad mediation SDK behaves. Seconds are unscaled game time, so a
// headless run repeats exactly.
struct AdNetworkSettings {
  // Until the SDK reports itself initialised, and that an ad stays on screen.
  float initDelay = 0.5f;
  float adLength = 5.0f;
  // Every load takes a latency drawn in [loadLatencyMin, loadLatencyMax].
  float loadLatencyMin = 1.0f;
  float loadLatencyMax = 1.0f;
  // Share of loads that find no fill, in [0, 1].
  float failedLoadShare = 0;
  // Seeds the stand-in's own random source, apart from the game's.
  int seed = 1;
  std::string waterfallName = "Default Waterfall";
  // The ad units known to the SDK; a load for any other fails.
  std::vector<std::string> adUnits;
  // The sources that fill loads; empty means every load fails.
  std::vector<AdNetworkSource> sources;
};

// The analytics facade and its local sinks.
struct AnalyticsSettings {
  // Plain file names in the data folder, one JSON line per event: the first analytics service,
  // the second (paid impressions and "ads_events") and the attribution service.
  std::string fileName;
  std::string adsEventsFileName;
  std::string attributionFileName;
  bool bUseAutoInit = true;
  bool bSubscribeOnStart = true;
  bool bSendAdRevenue = true;
  bool bSendLatencyEvents = true;
  bool bLogEventsOnDevice = false;
};

// The pages the settings window's link buttons open outside the game; an empty address hides
// its button. The privacy page shipped with the game, one paragraph an entry.
struct LinkSettings {
  std::string privacyPolicy;
  std::string moreGames;
  std::vector<std::string> privacyText;
};

// assets/config/services.json.
struct ServicesSettings {
  MAXCustomSettings ads;
  AdNetworkSettings network;
  AnalyticsSettings analytics;
  LinkSettings links;
};

}  // namespace game
