#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace engine {

// Why an operation failed, worded so it can go straight into a log line.
struct Failure {
  std::string message;
  // The errno of the system call that failed; 0 for other failures.
  int errorNumber = 0;
};

// A value or the Failure that prevented it; I/O and parsing report errors as values, never throw.
template <typename T>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::move(value)) {}
  Result(Failure failure) : state_(std::move(failure)) {}

  bool Ok() const { return state_.index() == 0; }
  explicit operator bool() const { return Ok(); }

  // Reading the value of a failed result throws std::bad_variant_access: that is a caller bug.
  const T& Value() const& { return std::get<0>(state_); }
  T& Value() & { return std::get<0>(state_); }
  T&& Value() && { return std::get<0>(std::move(state_)); }
  const T& operator*() const& { return Value(); }
  const T* operator->() const { return &Value(); }

  // Empty on success, so tests can stream it unconditionally.
  const std::string& Error() const {
    static const std::string kNone;
    return Ok() ? kNone : std::get<1>(state_).message;
  }
  int ErrorNumber() const { return Ok() ? 0 : std::get<1>(state_).errorNumber; }

 private:
  std::variant<T, Failure> state_;
};

template <>
class [[nodiscard]] Result<void> {
 public:
  Result() = default;
  Result(Failure failure) : failure_(std::move(failure)) {}

  bool Ok() const { return !failure_.has_value(); }
  explicit operator bool() const { return Ok(); }

  const std::string& Error() const {
    static const std::string kNone;
    return Ok() ? kNone : failure_->message;
  }
  int ErrorNumber() const { return Ok() ? 0 : failure_->errorNumber; }

 private:
  std::optional<Failure> failure_;
};

}  // namespace engine
