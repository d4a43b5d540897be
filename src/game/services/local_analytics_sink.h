#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <string>

#include "engine/platform/clock.h"
#include "game/services/analytics_sink.h"

namespace game {

// Stand-in for an analytics SDK: appends one JSON line per record to a file in the data folder,
// {"event": …, "params": {…}, "utc": "2026-12-23T10:00:00Z"}. A file that cannot be written
// logs one error and drops records until a write succeeds again.
//
// The file stays small: at maxBytes it becomes "<file>.1" (replacing the one before) and a new
// file begins. A failure that repeats (no fill, a failed display) is written the first time;
// the identical ones after it are counted, and one line a minute carries the count as
// "repeats" (a minute that ends quietly is written with the next record of any kind).
class LocalAnalyticsSink : public AnalyticsSink {
 public:
  static constexpr std::uintmax_t kMaxFileBytes = 1024 * 1024;
  static constexpr std::chrono::seconds kRepeatWindow{60};

  explicit LocalAnalyticsSink(std::string fileName, std::uintmax_t maxBytes = kMaxFileBytes)
      : fileName_(std::move(fileName)), maxBytes_(maxBytes) {}
  void Send(const std::string& eventName, const nlohmann::ordered_json& parameters) override;
  // The SDK's own records, as events: "ad_revenue" with "amount" and "currency", and
  // "session_start" when the SDK starts counting a session.
  void SendRevenue(double amount, const std::string& currency);
  void StartSession();
  const std::string& FileName() const { return fileName_; }
  // Whether the file can be appended to now, without writing anything.
  bool Writable() const;

 private:
  struct Repeat {
    std::string event;
    nlohmann::ordered_json params;
    engine::Clock::TimePoint since;
    int count = 0;
  };

  // False when the event repeats a failure already written this minute.
  bool Folded(const std::string& eventName, const nlohmann::ordered_json& params);
  void WriteRepeats(Repeat& repeat);
  void WriteFinishedMinutes();
  void Append(nlohmann::ordered_json line);
  void RotateIfFull();

  std::string fileName_;
  std::uintmax_t maxBytes_;
  bool failing_ = false;
  // By event and parameters.
  std::map<std::string, Repeat> repeats_;
};

}  // namespace game
