#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace game {

// A loaded configuration record, or the faults that kept it from loading, each worded
// "<file>: <json path>: <reason>".
template <typename T>
class [[nodiscard]] ConfigResult {
 public:
  ConfigResult(T value) : state_(std::move(value)) {}
  ConfigResult(std::vector<std::string> errors) : state_(std::move(errors)) {}

  bool Ok() const { return state_.index() == 0; }
  explicit operator bool() const { return Ok(); }

  // Reading the value of a failed result throws std::bad_variant_access: that is a caller bug.
  const T& Value() const& { return std::get<0>(state_); }
  T& Value() & { return std::get<0>(state_); }
  T&& Value() && { return std::get<0>(std::move(state_)); }

  // Empty on success.
  const std::vector<std::string>& Errors() const {
    static const std::vector<std::string> kNone;
    return Ok() ? kNone : std::get<1>(state_);
  }

 private:
  std::variant<T, std::vector<std::string>> state_;
};

}  // namespace game
