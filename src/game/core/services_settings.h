#pragma once

#include <string>

namespace game {

// The ad network stand-in and the glue in front of it.
struct AdNetworkSettings {
  std::string APPLOVIN_SDK_KEY;
  bool bUseRewardeds = true;
  bool bShowMediationDebugger = false;
  // Verbose network logging and the glue's debug lines.
  bool bShowDebug = false;
  std::string RewardedID;
  std::string RewardedID_IOS;
  // Real-time seconds: until the network reports itself initialised, to load one ad, that an ad
  // stays on screen, and before a failed load is retried.
  float initDelay = 0.5f;
  float loadDelay = 1.0f;
  float adLength = 5.0f;
  float retryDelay = 3.0f;
};

// The analytics facade and its local sink.
struct AnalyticsSettings {
  std::string appmetricaKey;
  std::string APPSFLYER_SDK_KEY;
  // A plain file name in the data folder; one JSON line per event.
  std::string fileName;
  // The second analytics service's file, like fileName; the ad rules send "ads_events" there.
  std::string adsEventsFileName;
  bool bUseAutoInit = true;
  bool bSubscribeOnStart = true;
  bool bSendAdRevenue = true;
  bool bSendLatencyEvents = true;
  bool bLogEventsOnDevice = false;
};

// The pages the settings window's link buttons open outside the game.
struct LinkSettings {
  std::string privacyPolicy;
  std::string moreGames;
};

// The settings asset of the ad and analytics stand-ins (assets/config/services.json).
struct ServicesSettings {
  AdNetworkSettings ads;
  AnalyticsSettings analytics;
  LinkSettings links;
};

}  // namespace game
