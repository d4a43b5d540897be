/*
 * Reads typed fields from one JSON object and remembers which keys were found. The readers all go
 * through Optional, which fills used_, and RejectUnknown compares the object against that set, so
 * it must run after the last read. Error messages start with the context string to show where in
 * the score they arose.
 */
#include "json_fields.h"

#include <stdexcept>
#include <utility>

namespace synth {

JsonFields::JsonFields(const nlohmann::json& object, std::string context)
    : object_(object), context_(std::move(context)) {
  // The object is held by reference and must outlive this reader.
  if (!object_.is_object()) throw std::runtime_error(context_ + ": expected an object");
}

float JsonFields::Float(const char* key, float fallback) {
  const nlohmann::json* value = Optional(key);
  if (!value) return fallback;
  // The fallback covers a missing key only. A key that is present with another type, null
  // included, throws.
  if (!value->is_number()) throw std::runtime_error(context_ + ": '" + key + "' must be a number");
  return value->get<float>();
}

int JsonFields::Int(const char* key, int fallback) {
  const nlohmann::json* value = Optional(key);
  if (!value) return fallback;
  // A value written as 2.0 is stored as floating point and is rejected here.
  if (!value->is_number_integer()) {
    throw std::runtime_error(context_ + ": '" + key + "' must be an integer");
  }
  return value->get<int>();
}

std::string JsonFields::String(const char* key, const std::string& fallback) {
  const nlohmann::json* value = Optional(key);
  if (!value) return fallback;
  if (!value->is_string()) throw std::runtime_error(context_ + ": '" + key + "' must be a string");
  return value->get<std::string>();
}

const nlohmann::json& JsonFields::Required(const char* key) {
  const nlohmann::json* value = Optional(key);
  if (!value) throw std::runtime_error(context_ + ": missing '" + key + "'");
  return *value;
}

const nlohmann::json* JsonFields::Optional(const char* key) {
  const auto it = object_.find(key);
  if (it == object_.end()) return nullptr;
  // A key counts as used once it is looked up here; Has does not mark it.
  used_.insert(key);
  return &*it;
}

std::pair<float, float> JsonFields::Range(const char* key, std::pair<float, float> fallback) {
  const nlohmann::json* value = Optional(key);
  if (!value) return fallback;
  if (!value->is_array() || value->size() != 2 || !(*value)[0].is_number() ||
      !(*value)[1].is_number()) {
    throw std::runtime_error(context_ + ": '" + key + "' must be [low, high]");
  }
  return {(*value)[0].get<float>(), (*value)[1].get<float>()};
}

void JsonFields::RejectUnknown() const {
  for (const auto& item : object_.items()) {
    if (!used_.contains(item.key())) {
      throw std::runtime_error(context_ + ": unknown key '" + item.key() + "'");
    }
  }
}

}  // namespace synth
