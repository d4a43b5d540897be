#pragma once

#include <string>

#include "game/services/sdk_ad_info.h"

namespace game {

// Why the ad SDK could not load or show an ad.
struct SdkErrorInfo {
  enum class ErrorCode { Unspecified, NoFill, InvalidAdUnitId, AdDisplayFailed, NoNetwork };

  ErrorCode Code = ErrorCode::Unspecified;
  std::string Message;
  std::string AdLoadFailureInfo;
  WaterfallInfo Waterfall;

  // "NoFill", "AdDisplayFailed" …
  static const char* NameOf(ErrorCode code);
};

}  // namespace game
