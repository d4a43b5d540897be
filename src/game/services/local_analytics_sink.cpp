#include "game/services/local_analytics_sink.h"

#include <fmt/format.h>

#include <fstream>

#include "engine/platform/clock.h"
#include "engine/platform/log.h"
#include "engine/platform/storage.h"

namespace game {

namespace {

std::string UtcStamp() {
  const engine::DateTime now = engine::Clock::UtcNow();
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", now.year, now.month, now.day, now.hour,
                     now.minute, now.second);
}

}  // namespace

void LocalAnalyticsSink::Send(const std::string& eventName,
                              const nlohmann::ordered_json& parameters) {
  nlohmann::ordered_json line;
  line["event"] = eventName;
  line["params"] = parameters.is_object() ? parameters : nlohmann::ordered_json::object();
  line["utc"] = UtcStamp();
  // An append, not an atomic replace: the log only grows and a torn last line costs one event.
  std::ofstream out(engine::Storage::PathOf(fileName_), std::ios::app);
  if (!out) {
    engine::Log::Error("analytics: cannot open {}", fileName_);
    return;
  }
  out << line.dump() << '\n';
}

}  // namespace game
