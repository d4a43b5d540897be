#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace game {

using AnalyticsValue = std::variant<int, float, std::string>;
// Ordered, so events read back in the order their sender listed the parameters.
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

// One JSON object, keys unchanged, values as numbers or strings.
nlohmann::ordered_json ToJson(const AnalyticsParameters& parameters);

}  // namespace game
