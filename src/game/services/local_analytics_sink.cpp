/*
 * Builds event records as ordered JSON and appends them as lines to one file. Sessions, revenue
 * and plain events all go through Send to Append, which adds the time, writes, and keeps in
 * failing_ whether the last write failed.
 */
#include "game/services/local_analytics_sink.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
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
  // Anything but an object, a JSON null for instance, becomes {}, so a reader can count on params
  // being an object.
  line["params"] = parameters.is_object() ? parameters : nlohmann::ordered_json::object();
  Append(std::move(line));
}

void LocalAnalyticsSink::SendRevenue(double amount, const std::string& currency) {
  Send("ad_revenue", {{"amount", amount}, {"currency", currency}});
}

void LocalAnalyticsSink::StartSession() {
  Send("session_start", nlohmann::ordered_json::object());
}

bool LocalAnalyticsSink::Writable() const {
  // Append mode creates a missing file and leaves existing content alone.
  return std::ofstream(engine::Storage::PathOf(fileName_), std::ios::app).good();
}

void LocalAnalyticsSink::Append(nlohmann::ordered_json line) {
  line["utc"] = UtcStamp();
  // An append, not an atomic replace: the log only grows and a torn last line costs one record.
  std::ofstream out(engine::Storage::PathOf(fileName_), std::ios::app);
  if (out) out << line.dump() << '\n';
  // Flushing here brings out write errors that buffering would hide until the stream closes; a
  // failed open fails this test too.
  if (out.flush()) {
    failing_ = false;
    return;
  }
  if (!failing_)
    engine::Log::Error("analytics: cannot write {}: {}", fileName_, std::strerror(errno));
  failing_ = true;
}

}  // namespace game
