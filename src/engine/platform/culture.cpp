/*
 * Formats and parses numbers and dates by the rules of a small fixed table of cultures, and keeps
 * track of which one is current. Dates are written and read by walking the same pattern string,
 * one run of equal letters at a time. Numbers are first produced with a point by the char_conv
 * functions, then rounded or laid out by hand and given the culture's separator; parsing turns the
 * separator back into a point. The current culture is an atomic pointer into the table, filled
 * from the process locale on first use unless SetCurrent came before.
 */
#include "engine/platform/culture.h"
#include "engine/platform/excerpt.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iterator>

#include <fmt/format.h>

#include "engine/platform/char_conv.h"

namespace engine {
namespace {

// This and kInvariant are positions in the table in Culture::All(), so they must change with its
// order.
constexpr std::size_t kEnUs = 0;
constexpr std::size_t kInvariant = 5;
constexpr int kMaxDecimals = 100;
// Digits before the point of the largest double.
constexpr int kMaxIntegerDigits = 309;
// .NET switches floats to scientific when the point would sit beyond this many digits.
constexpr int kFloatRoundTripDigits = 9;

// A null slot means that no culture has been chosen yet. Other values point into the static table,
// so readers need no lock and nothing is freed.
std::atomic<const Culture*>& CurrentSlot() {
  static std::atomic<const Culture*> current{nullptr};
  return current;
}

char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Only ASCII letters are folded. An underscore is accepted in wanted alone, so the table's names
// have to be spelled with hyphens.
bool SameName(std::string_view wanted, std::string_view name) {
  return wanted.size() == name.size() &&
         std::equal(wanted.begin(), wanted.end(), name.begin(),
                    [](char a, char b) { return (a == '_' ? '-' : Lower(a)) == Lower(b); });
}

bool IsSpace(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Skips the space between date, time and designator; newer .NET builds write a no-break or
// narrow no-break space there, so those count too.
bool SkipSeparatingSpace(std::string_view text, std::size_t& at) {
  const std::size_t start = at;
  while (at < text.size()) {
    if (IsSpace(text[at])) {
      ++at;
    } else if (text.substr(at, 2) == "\xC2\xA0") {
      at += 2;
    } else if (text.substr(at, 3) == "\xE2\x80\xAF") {
      at += 3;
    } else {
      break;
    }
  }
  return at > start;
}

// Stops at maxDigits even when more digits follow: "123" with a maximum of 2 gives 12, and the 3
// is left to fail against the next pattern token. The callers' limit of four digits also keeps the
// int from overflowing.
std::optional<int> ReadNumber(std::string_view text, std::size_t& at, std::size_t minDigits,
                              std::size_t maxDigits) {
  int number = 0;
  std::size_t count = 0;
  while (count < maxDigits && at < text.size() && IsDigit(text[at])) {
    number = number * 10 + (text[at] - '0');
    ++at;
    ++count;
  }
  if (count < minDigits) return std::nullopt;
  return number;
}

// Moves at only on a match, so a caller can try another designator at the same place.
bool ReadDesignator(std::string_view text, std::size_t& at, std::string_view designator) {
  if (designator.empty() || !SameName(text.substr(at, designator.size()), designator)) {
    return false;
  }
  at += designator.size();
  return true;
}

// Expects at inside the pattern; the result is then at least 1, which keeps the pattern loops
// moving.
std::size_t RunLength(std::string_view pattern, std::size_t at) {
  std::size_t end = at;
  while (end < pattern.size() && pattern[end] == pattern[at]) ++end;
  return end - at;
}

// The field a numeric pattern letter stands for; 'h' needs the designator, so callers handle it.
int* FieldOf(DateTime& value, char letter) {
  switch (letter) {
    case 'y':
      return &value.year;
    case 'M':
      return &value.month;
    case 'd':
      return &value.day;
    case 'H':
      return &value.hour;
    case 'm':
      return &value.minute;
    case 's':
      return &value.second;
    default:
      return nullptr;
  }
}

// Midnight and noon both read 12: 0 gives 12, 12 gives 12 and 13 gives 1.
int TwelveHour(int hour) {
  return hour % 12 == 0 ? 12 : hour % 12;
}

std::string NonFinite(double value) {
  if (std::isnan(value)) return "NaN";
  return value < 0 ? "-Infinity" : "Infinity";
}

// Adds one unit in the last place of a decimal text such as "9.99".
void Increment(std::string& text) {
  for (std::size_t i = text.size(); i-- > 0;) {
    if (text[i] == '.') continue;
    if (text[i] != '9') {
      ++text[i];
      return;
    }
    text[i] = '0';
  }
  // Reached only when each digit was a 9 and has become 0: "9.99" is "0.00" by now and ends as
  // "10.00".
  text.insert(text.begin(), '1');
}

// std::to_chars rounds ties to even, so print the exact binary value and round by hand.
std::string RoundHalfAwayFromZero(double magnitude, int decimals) {
  int exponent = 0;
  std::frexp(magnitude, &exponent);
  // A double with binary exponent e has at most 53 - e fractional decimal digits.
  const int exactDigits = std::max(decimals + 1, 53 - exponent);
  // Room for the longest integer part, the point and the decimals, so the print cannot run out of
  // space and its error code needs no check.
  std::string text(static_cast<std::size_t>(kMaxIntegerDigits + 2 + exactDigits), '\0');
  const auto printed = ToChars(text.data(), text.data() + text.size(), magnitude,
                               std::chars_format::fixed, exactDigits);
  text.resize(static_cast<std::size_t>(printed.ptr - text.data()));
  const std::size_t point = text.find('.');
  // One digit decides, because the text is exact and not itself rounded. At least one decimal is
  // printed, so the point and this digit exist even for decimals 0.
  const bool up = text[point + 1 + static_cast<std::size_t>(decimals)] >= '5';
  text.resize(decimals == 0 ? point : point + 1 + static_cast<std::size_t>(decimals));
  if (up) Increment(text);
  return text;
}

const Culture& MatchLocale(std::string_view locale) {
  const std::span<const Culture> all = Culture::All();
  // "de_DE.UTF-8@euro" names the culture "de_DE".
  locale = locale.substr(0, locale.find_first_of(".@"));
  // Without this, a value such as ".UTF-8" would reach Find as an empty name and select the
  // invariant culture.
  if (locale.empty()) return all[kEnUs];
  if (const Culture* exact = Culture::Find(locale)) return *exact;
  // Another region of a known language ("de_AT") reads most like that language's culture.
  const std::string_view language = locale.substr(0, locale.find_first_of("_-"));
  // The first match wins, so table order matters: "en_AU" gets en-US, which stands before en-GB.
  // Names like "C" or "POSIX" match nothing and fall through to en-US.
  for (const Culture& culture : all) {
    const std::string_view name = culture.Name();
    if (name.size() > language.size() && name[language.size()] == '-' &&
        SameName(language, name.substr(0, language.size()))) {
      return culture;
    }
  }
  return all[kEnUs];
}

const Culture& CultureOfProcessLocale() {
  // The POSIX precedence: LC_ALL overrides LC_NUMERIC, which overrides LANG.
  for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const char* value = std::getenv(variable);
    // An empty variable counts as unset. The first one with a value decides alone, even if its
    // locale is unknown and ends up as en-US.
    if (value != nullptr && *value != '\0') return MatchLocale(value);
  }
  return Culture::All()[kEnUs];
}

}  // namespace

std::span<const Culture> Culture::All() {
  // Built once and kept for the life of the process; Find, Current and the slot hand out pointers
  // and references into it.
  static const std::array<Culture, 6> kCultures{
      Culture("en-US", '.', "M/d/yyyy h:mm:ss tt", "AM", "PM"),
      Culture("en-GB", '.', "dd/MM/yyyy HH:mm:ss", "am", "pm"),
      Culture("de-DE", ',', "dd.MM.yyyy HH:mm:ss", "AM", "PM"),
      Culture("fr-FR", ',', "dd/MM/yyyy HH:mm:ss", "AM", "PM"),
      Culture("ru-RU", ',', "dd.MM.yyyy H:mm:ss", "AM", "PM"),
      Culture("", '.', "MM/dd/yyyy HH:mm:ss", "AM", "PM"),
  };
  return kCultures;
}

const Culture& Culture::Invariant() {
  return All()[kInvariant];
}

const Culture* Culture::Find(std::string_view name) {
  // The invariant culture has an empty name in the table, so this word needs its own test.
  if (SameName(name, "invariant")) return &Invariant();
  for (const Culture& culture : All()) {
    if (SameName(name, culture.Name())) return &culture;
  }
  return nullptr;
}

const Culture& Culture::Current() {
  const Culture* current = CurrentSlot().load();
  if (current != nullptr) return *current;
  // The result is stored, so later changes to the environment go unnoticed until ResetCurrent. If
  // another thread filled the slot meanwhile, the failed exchange loads that thread's pointer into
  // current.
  const Culture* fromLocale = &CultureOfProcessLocale();
  // A SetCurrent racing with this first lookup wins.
  return CurrentSlot().compare_exchange_strong(current, fromLocale) ? *fromLocale : *current;
}

Result<void> Culture::SetCurrent(std::string_view name) {
  const Culture* culture = Find(name);
  if (culture == nullptr) return Failure{fmt::format("unknown culture '{}'", Excerpt(name))};
  CurrentSlot().store(culture);
  return {};
}

void Culture::ResetCurrent() {
  CurrentSlot().store(nullptr);
}

std::string Culture::FormatDateTime(const DateTime& value) const {
  // A copy, because FieldOf hands out pointers to mutable fields.
  DateTime fields = value;
  std::string out;
  const std::string_view pattern = dateTimePattern_;
  for (std::size_t at = 0; at < pattern.size();) {
    const char letter = pattern[at];
    // The run length is the minimum width: "M" writes March as 3 and "MM" as 03. In en-US, seven
    // minutes past midnight on 5 March 2026 becomes "3/5/2026 12:07:00 AM".
    const std::size_t run = RunLength(pattern, at);
    at += run;
    const int width = static_cast<int>(run);
    if (letter == 'h') {
      out += fmt::format("{:0{}}", TwelveHour(value.hour), width);
    } else if (letter == 't') {
      const std::string_view designator = value.hour < 12 ? amDesignator_ : pmDesignator_;
      out += run == 1 ? designator.substr(0, 1) : designator;
    } else if (const int* field = FieldOf(fields, letter)) {
      out += fmt::format("{:0{}}", *field, width);
    } else {
      out.append(run, letter);
    }
  }
  return out;
}

std::optional<DateTime> Culture::ParseDateTime(std::string_view text) const {
  text = Trim(text);
  const std::string_view pattern = dateTimePattern_;
  DateTime result;
  int twelveHour = 0;
  bool usesTwelveHours = false;
  bool afternoon = false;
  std::size_t at = 0;
  for (std::size_t token = 0; token < pattern.size();) {
    const char letter = pattern[token];
    const std::size_t run = RunLength(pattern, token);
    token += run;
    if (letter == 't') {
      // A failed try for PM leaves at in place, so AM is tested against the same characters.
      afternoon = ReadDesignator(text, at, pmDesignator_);
      if (!afternoon && !ReadDesignator(text, at, amDesignator_)) return std::nullopt;
      continue;
    }
    if (letter == ' ') {
      if (!SkipSeparatingSpace(text, at)) return std::nullopt;
      continue;
    }
    int* field = letter == 'h' ? &twelveHour : FieldOf(result, letter);
    if (field == nullptr) {
      // Letters without a field are separators and must match exactly, one character for each in
      // the run.
      for (std::size_t i = 0; i < run; ++i, ++at) {
        if (at >= text.size() || text[at] != letter) return std::nullopt;
      }
      continue;
    }
    usesTwelveHours = usesTwelveHours || letter == 'h';
    // Years take exactly four digits; other fields one or two, as players type them.
    const bool year = letter == 'y';
    const std::optional<int> number = ReadNumber(text, at, year ? 4 : 1, year ? 4 : 2);
    if (!number) return std::nullopt;
    *field = *number;
  }
  // Rejects leftovers after a complete match, such as a third digit in the seconds.
  if (at != text.size()) return std::nullopt;
  if (usesTwelveHours) {
    if (twelveHour < 1 || twelveHour > 12) return std::nullopt;
    // Worked out after the loop because the designator comes after the hour in the pattern: 12 AM
    // gives 0, 12 PM gives 12 and 3 PM gives 15.
    result.hour = twelveHour % 12 + (afternoon ? 12 : 0);
  }
  if (!result.IsValid()) return std::nullopt;
  return result;
}

std::string Culture::FormatFixed(double value, int decimals) const {
  if (!std::isfinite(value)) return NonFinite(value);
  std::string text = RoundHalfAwayFromZero(std::fabs(value), std::clamp(decimals, 0, kMaxDecimals));
  // Checked on the rounded text, not on value: -0.004 with 2 decimals has become "0.00" and must
  // not get a minus sign.
  const bool zero = text.find_first_not_of("0.") == std::string::npos;
  if (value < 0 && !zero) text.insert(text.begin(), '-');
  std::replace(text.begin(), text.end(), '.', decimalSeparator_);
  return text;
}

std::string Culture::FormatFloat(float value) const {
  if (!std::isfinite(value)) return NonFinite(value);
  // Covers negative zero too, which therefore loses its sign.
  if (value == 0.0f) return "0";
  // Shortest round-trip digits as "d.ddde+XX", laid out again the way .NET does.
  char buffer[32];
  const auto printed =
      ToChars(buffer, std::end(buffer), std::fabs(value), std::chars_format::scientific);
  const std::string_view scientific(buffer, static_cast<std::size_t>(printed.ptr - buffer));
  const std::size_t e = scientific.find('e');
  std::string digits(1, scientific[0]);
  if (e > 1) digits.append(scientific.substr(2, e - 2));
  // std::from_chars accepts a minus sign but no plus, so only the plus is skipped.
  const char* exponentStart = scientific.data() + e + (scientific[e + 1] == '+' ? 2 : 1);
  int exponent = 0;
  std::from_chars(exponentStart, scientific.data() + scientific.size(), exponent);

  std::string out = value < 0 ? "-" : "";
  // The number of digits before the point: 150 arrives as "1.5e+02", giving digits "15" and scale
  // 3, and the branches below pad it to "150". A scale of 0 or less counts zeros after the point,
  // so 0.0001 has scale -3 and is still written out, while 0.00001 has -4 and becomes "1E-05". At
  // the upper end 1e8 has scale 9 and stays fixed, and 1e9 becomes "1E+09".
  const int scale = exponent + 1;
  const int digitCount = static_cast<int>(digits.size());
  if (scale > std::max(digitCount, kFloatRoundTripDigits) || scale < -3) {
    out += digits[0];
    if (digitCount > 1) {
      out += decimalSeparator_;
      out.append(digits, 1);
    }
    out += fmt::format("E{}{:02}", exponent < 0 ? '-' : '+', std::abs(exponent));
  } else if (scale <= 0) {
    out += '0';
    out += decimalSeparator_;
    out.append(static_cast<std::size_t>(-scale), '0');
    out += digits;
  } else if (scale >= digitCount) {
    out += digits;
    out.append(static_cast<std::size_t>(scale - digitCount), '0');
  } else {
    out.append(digits, 0, static_cast<std::size_t>(scale));
    out += decimalSeparator_;
    out.append(digits, static_cast<std::size_t>(scale));
  }
  return out;
}

std::optional<float> Culture::ParseFloat(std::string_view text) const {
  text = Trim(text);
  // from_chars takes no plus sign.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    // Without this, "+-5" would lose its plus and be read as -5.
    if (!text.empty() && text.front() == '-') return std::nullopt;
  }
  std::string normalized(text);
  if (decimalSeparator_ != '.') {
    // A point here is a grouping mark or a typo; refuse rather than guess a value.
    if (normalized.find('.') != std::string::npos) return std::nullopt;
    std::replace(normalized.begin(), normalized.end(), decimalSeparator_, '.');
  }
  float value = 0.0f;
  const char* end = normalized.data() + normalized.size();
  const auto parsed = FromChars(normalized.data(), end, value);
  // The whole text must be used up: under en-US "1,5" stops at the comma and is refused instead of
  // being read as 1. Empty text and values too large for a float fail through the error code.
  if (parsed.ec != std::errc() || parsed.ptr != end) return std::nullopt;
  return value;
}

}  // namespace engine
