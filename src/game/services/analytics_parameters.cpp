#include "game/services/analytics_parameters.h"

namespace game {

nlohmann::ordered_json ToJson(const AnalyticsParameters& parameters) {
  nlohmann::ordered_json object = nlohmann::ordered_json::object();
  // Not a structured binding: clang 14 refuses to capture one.
  for (const auto& parameter : parameters)
    std::visit([&object, &parameter](const auto& v) { object[parameter.first] = v; },
               parameter.second);
  return object;
}

}  // namespace game
