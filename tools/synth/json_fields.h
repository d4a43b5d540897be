#pragma once

#include <nlohmann/json.hpp>
#include <set>
#include <string>

namespace synth {

// Reads the fields of one JSON object of a score and rejects keys nobody asked for, so a
// misspelt parameter fails the build instead of silently taking its default.
class JsonFields {
 public:
  JsonFields(const nlohmann::json& object, std::string context);

  bool Has(const char* key) const { return object_.contains(key); }
  float Float(const char* key, float fallback);
  int Int(const char* key, int fallback);
  std::string String(const char* key, const std::string& fallback);
  const nlohmann::json& Required(const char* key);
  // nullptr when absent.
  const nlohmann::json* Optional(const char* key);
  // Reads a two-number array such as a [low, high] range.
  std::pair<float, float> Range(const char* key, std::pair<float, float> fallback);

  void RejectUnknown() const;
  const std::string& Context() const { return context_; }

 private:
  const nlohmann::json& object_;
  std::string context_;
  std::set<std::string> used_;
};

}  // namespace synth
