/*
 * Maps error codes to constant names for analytics records; Unspecified and values outside the
 * enum both give "Unspecified".
 */
#include "game/services/sdk_error_info.h"

namespace game {

const char* SdkErrorInfo::NameOf(ErrorCode code) {
  switch (code) {
    case ErrorCode::NoFill:
      return "NoFill";
    case ErrorCode::InvalidAdUnitId:
      return "InvalidAdUnitId";
    case ErrorCode::AdDisplayFailed:
      return "AdDisplayFailed";
    case ErrorCode::NoNetwork:
      return "NoNetwork";
    case ErrorCode::Unspecified:
      break;
  }
  return "Unspecified";
}

}  // namespace game
