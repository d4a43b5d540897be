/*
 * Formats an ad's unit, format, network and revenue as one log line; the waterfall is left out.
 */
#include "game/services/sdk_ad_info.h"

#include <fmt/format.h>

namespace game {

std::string SdkAdInfo::ToString() const {
  return fmt::format("[AdInfo adUnitIdentifier: {}, adFormat: {}, networkName: {}, revenue: {}]",
                     AdUnitIdentifier, AdFormat, NetworkName, Revenue);
}

}  // namespace game
