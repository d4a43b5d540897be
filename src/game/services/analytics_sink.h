#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace game {

// Where analytics events end up: an SDK on a phone, a local file here.
class AnalyticsSink {
 public:
  virtual ~AnalyticsSink() = default;
  virtual void Send(const std::string& eventName, const nlohmann::ordered_json& parameters) = 0;
};

}  // namespace game
