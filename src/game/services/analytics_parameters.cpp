#include "game/services/analytics_parameters.h"

namespace game {

nlohmann::ordered_json ToJson(const AnalyticsParameters& parameters) {
  nlohmann::ordered_json object = nlohmann::ordered_json::object();
  for (const auto& [name, value] : parameters)
    std::visit([&object, &name](const auto& v) { object[name] = v; }, value);
  return object;
}

}  // namespace game
