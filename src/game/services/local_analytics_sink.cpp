/*
 * Appends events to a local file, one JSON object per line, and folds repeated failure events into
 * counted records. Send first writes out the repeat windows that have ended, then either counts
 * the event or passes it to Append, which adds the time, rotates a full file and writes. The
 * windows are checked during Send, not by a timer.
 */
#include "game/services/local_analytics_sink.h"

#include <filesystem>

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

// The failures a missing fill or a broken display repeats at every retry.
bool IsFailure(const std::string& eventName) {
  return eventName == "on_ad_load_fail" || eventName == "ad_display_error" ||
         eventName == "video_ads_not_loaded";
}

}  // namespace

void LocalAnalyticsSink::Send(const std::string& eventName,
                              const nlohmann::ordered_json& parameters) {
  // A null or other non-object value is written as {}.
  const nlohmann::ordered_json params =
      parameters.is_object() ? parameters : nlohmann::ordered_json::object();
  WriteFinishedMinutes();
  if (Folded(eventName, params)) return;
  nlohmann::ordered_json line;
  line["event"] = eventName;
  line["params"] = params;
  Append(std::move(line));
}

// The first failure is written normally and opens a window with count 0; identical ones are then
// only counted. Three in one window give one plain line and, once the window has ended, one line
// with "repeats": 2.
bool LocalAnalyticsSink::Folded(const std::string& eventName,
                                const nlohmann::ordered_json& params) {
  if (!IsFailure(eventName)) return false;
  const std::string key = eventName + '\n' + params.dump();
  const auto now = engine::Clock::Now();
  const auto found = repeats_.find(key);
  if (found == repeats_.end()) {
    repeats_.emplace(key, Repeat{eventName, params, now, 0});
    return false;
  }
  Repeat& repeat = found->second;
  repeat.count += 1;
  // Reached when a failure returns after a window without repeats: it is written at once with
  // "repeats": 1, and a new window starts.
  if (now - repeat.since >= kRepeatWindow) WriteRepeats(repeat);
  return true;
}

void LocalAnalyticsSink::WriteFinishedMinutes() {
  const auto now = engine::Clock::Now();
  for (auto& [key, repeat] : repeats_) {
    if (repeat.count > 0 && now - repeat.since >= kRepeatWindow) WriteRepeats(repeat);
  }
}

void LocalAnalyticsSink::WriteRepeats(Repeat& repeat) {
  if (repeat.count > 0) {
    nlohmann::ordered_json line;
    line["event"] = repeat.event;
    line["params"] = repeat.params;
    line["repeats"] = repeat.count;
    Append(std::move(line));
  }
  repeat.count = 0;
  repeat.since = engine::Clock::Now();
}

void LocalAnalyticsSink::SendRevenue(double amount, const std::string& currency) {
  Send("ad_revenue", {{"amount", amount}, {"currency", currency}});
}

void LocalAnalyticsSink::StartSession() {
  Send("session_start", nlohmann::ordered_json::object());
}

bool LocalAnalyticsSink::Writable() const {
  // Append mode leaves existing records untouched but creates the file if it is missing.
  return std::ofstream(engine::Storage::PathOf(fileName_), std::ios::app).good();
}

void LocalAnalyticsSink::RotateIfFull() {
  const std::filesystem::path path = engine::Storage::PathOf(fileName_);
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  // A missing file also ends here, as its size cannot be read.
  if (error || size < maxBytes_) return;
  std::filesystem::path old = path;
  old += ".1";
  // Replaces an earlier ".1" file, so one old log is kept.
  std::filesystem::rename(path, old, error);
  if (error) engine::Log::Error("analytics: cannot rotate {}: {}", fileName_, error.message());
}

void LocalAnalyticsSink::Append(nlohmann::ordered_json line) {
  line["utc"] = UtcStamp();
  RotateIfFull();
  // An append, not an atomic replace: the log only grows and a torn last line costs one record.
  std::ofstream out(engine::Storage::PathOf(fileName_), std::ios::app);
  if (out) out << line.dump() << '\n';
  // A stream that failed to open or write stays failed, so this one test covers opening, writing
  // and flushing.
  if (out.flush()) {
    failing_ = false;
    return;
  }
  if (!failing_)
    engine::Log::Error("analytics: cannot write {}: {}", fileName_, std::strerror(errno));
  // Limits a run of failed writes to one error line; the next success arms it again.
  failing_ = true;
}

}  // namespace game
