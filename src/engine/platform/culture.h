#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/platform/date_time.h"
#include "engine/platform/result.h"

namespace engine {

// How numbers and dates read for one language and region. Texts follow .NET's conventions
// (general "G" date pattern, "F" fixed-point, shortest round-trip floats) so stored and shown
// values look the same as they always have for players.
class Culture {
 public:
  // "en-US"; the invariant culture's name is empty.
  std::string_view Name() const { return name_; }
  char DecimalSeparator() const { return decimalSeparator_; }
  // The general date-and-time pattern, e.g. "M/d/yyyy h:mm:ss tt".
  std::string_view DateTimePattern() const { return dateTimePattern_; }

  std::string FormatDateTime(const DateTime& value) const;
  // Accepts the culture's general pattern with one- or two-digit fields and surrounding
  // whitespace; anything else, including impossible dates, gives nullopt.
  std::optional<DateTime> ParseDateTime(std::string_view text) const;

  // Like .NET "F<decimals>": exactly decimals digits (clamped to 0..100), rounding the exact
  // binary value half away from zero. A result of zero never carries a minus sign.
  std::string FormatFixed(double value, int decimals) const;
  // The shortest text that reads back to the same float; scientific ("1E+10") only where .NET
  // would use it.
  std::string FormatFloat(float value) const;
  // Only this culture's decimal separator is accepted; no digit grouping.
  std::optional<float> ParseFloat(std::string_view text) const;

  static std::span<const Culture> All();
  static const Culture& Invariant();
  // Case-insensitive; "_" works like "-"; "" and "invariant" name the invariant culture.
  static const Culture* Find(std::string_view name);

  // The explicitly set culture, else the one matching the process locale (LC_ALL, LC_NUMERIC,
  // LANG), else en-US.
  static const Culture& Current();
  // Unknown names are refused and leave the current culture as it was.
  static Result<void> SetCurrent(std::string_view name);
  // Forgets SetCurrent so Current() follows the process locale again.
  static void ResetCurrent();

 private:
  constexpr Culture(std::string_view name, char decimalSeparator, std::string_view dateTimePattern,
                    std::string_view amDesignator, std::string_view pmDesignator)
      : name_(name),
        decimalSeparator_(decimalSeparator),
        dateTimePattern_(dateTimePattern),
        amDesignator_(amDesignator),
        pmDesignator_(pmDesignator) {}

  std::string_view name_;
  char decimalSeparator_;
  std::string_view dateTimePattern_;
  std::string_view amDesignator_;
  std::string_view pmDesignator_;
};

}  // namespace engine
