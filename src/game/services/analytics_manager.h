#pragma once

#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/singleton.h"
#include "game/services/analytics_sink.h"

namespace game {

using AnalyticsValue = std::variant<int, float, std::string>;
// Ordered, so events read back in the order their sender listed the parameters.
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

// The one door to analytics. Lives for the whole run; callers only use the class-wide calls.
class AnalyticsManager : public engine::PersistentSingleton<AnalyticsManager> {
 public:
  // Serialises the event and hands it to the sink; without the facade or its sink only logs.
  // Failures are never reported to the caller.
  static void CustomEvent(const std::string& eventName, const AnalyticsParameters& parameters = {},
                          bool bSendEventsBuffer = false);

  void SetSink(std::unique_ptr<AnalyticsSink> sink) { sink_ = std::move(sink); }

 private:
  std::unique_ptr<AnalyticsSink> sink_;
};

}  // namespace game
