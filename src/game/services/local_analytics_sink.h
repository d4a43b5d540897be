#pragma once

#include <string>

#include "game/services/analytics_sink.h"

namespace game {

// Stand-in for an analytics SDK: appends one JSON line per record to a file in the data folder,
// {"event": …, "params": {…}, "utc": "2026-12-23T10:00:00Z"}. A file that cannot be written
// logs one error and drops records until a write succeeds again.
class LocalAnalyticsSink : public AnalyticsSink {
 public:
  explicit LocalAnalyticsSink(std::string fileName) : fileName_(std::move(fileName)) {}
  void Send(const std::string& eventName, const nlohmann::ordered_json& parameters) override;
  // The SDK's own records, as events: "ad_revenue" with "amount" and "currency", and
  // "session_start" when the SDK starts counting a session.
  void SendRevenue(double amount, const std::string& currency);
  void StartSession();
  const std::string& FileName() const { return fileName_; }
  // Whether the file can be appended to now, without writing anything.
  bool Writable() const;

 private:
  void Append(nlohmann::ordered_json line);

  std::string fileName_;
  bool failing_ = false;
};

}  // namespace game
