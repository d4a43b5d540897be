#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "game/services/local_analytics_sink.h"

namespace game {

struct SdkAdInfo;

// The second analytics sink: every paid ad impression becomes "ad_impression". Its SDK is a
// local file in the data folder, available when that file can be written.
class FirebaseComp : public engine::Behaviour {
 public:
  // The dependency check passed and the revenue handler is subscribed.
  static inline bool bInitialized = false;

  // The SDK's dependency check: "available", or why not.
  static std::string CheckDependencies(const LocalAnalyticsSink& sdk);

 protected:
  void Start() override;

 private:
  void OnAdRevenuePaidEvent(const SdkAdInfo& adInfo);

  std::unique_ptr<LocalAnalyticsSink> sdk_;
  std::vector<engine::Subscription> subscriptions_;
};

}  // namespace game
