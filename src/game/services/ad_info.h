#pragma once

#include <string>
#include <utility>

#include "game/services/ads_manager.h"

namespace game {

// One advertisement request as the ad facade reports it to analytics.
struct AdInfo {
  AdInfo(std::string Placement, AdsManager::EAdType AdType, bool HasInternet,
         std::string Availability)
      : Placement(std::move(Placement)),
        AdType(AdType),
        HasInternet(HasInternet),
        Availability(std::move(Availability)) {}

  std::string Placement;
  AdsManager::EAdType AdType;
  bool HasInternet;
  std::string Availability;
};

}  // namespace game
