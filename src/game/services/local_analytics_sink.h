#pragma once

#include <string>

#include "game/services/analytics_sink.h"

namespace game {

// Stand-in for the analytics SDK: appends one JSON line per event to a file in the data folder,
// {"event": …, "params": {…}, "utc": "2026-12-23T10:00:00Z"}.
class LocalAnalyticsSink : public AnalyticsSink {
 public:
  explicit LocalAnalyticsSink(std::string fileName) : fileName_(std::move(fileName)) {}
  void Send(const std::string& eventName, const nlohmann::ordered_json& parameters) override;

 private:
  std::string fileName_;
};

}  // namespace game
