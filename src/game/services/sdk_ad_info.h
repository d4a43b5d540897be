#pragma once

#include <string>

namespace game {

// How the mediation waterfall went for one load.
struct WaterfallInfo {
  std::string Name;
  std::string TestName;
  long LatencyMillis = 0;
};

// The ad SDK's description of one loaded or shown ad.
struct SdkAdInfo {
  std::string AdUnitIdentifier;
  std::string AdFormat;
  std::string NetworkName;
  // US dollars this impression paid; 0 for house ads.
  double Revenue = 0;
  WaterfallInfo Waterfall;

  // One line for logs: "[AdInfo adUnitIdentifier: …, adFormat: …, networkName: …, revenue: …]".
  std::string ToString() const;
};

}  // namespace game
