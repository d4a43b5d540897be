#include "game/services/analytics_manager.h"

#include "engine/platform/log.h"

namespace game {

namespace {

nlohmann::ordered_json ToJson(const AnalyticsParameters& parameters) {
  nlohmann::ordered_json object = nlohmann::ordered_json::object();
  for (const auto& parameter : parameters)
    std::visit([&object, &parameter](const auto& v) { object[parameter.first] = v; },
               parameter.second);
  return object;
}

}  // namespace

void AnalyticsManager::CustomEvent(const std::string& eventName,
                                   const AnalyticsParameters& parameters,
                                   bool /*bSendEventsBuffer: the local sink writes at once*/) {
  const nlohmann::ordered_json json = ToJson(parameters);
  AnalyticsManager* self = Instance();
  if (!self || !self->sink_) {
    engine::Log::Info("[Tambrel] analytics not ready, event dropped: {} {}", eventName,
                      json.dump());
    return;
  }
  self->sink_->Send(eventName, json);
}

}  // namespace game
