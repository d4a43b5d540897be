/*
 * Converts floats and doubles to and from text through strtof, strtod and snprintf, while keeping
 * the result types and error codes of <charconv>. Parsing screens the start of the text, copies it
 * and maps the C end pointer back into the caller's buffer. Printing builds the text in local
 * storage first and hands it over only if it fits whole.
 */
#include "engine/platform/char_conv.h"

#if !defined(__cpp_lib_to_chars)

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace engine {
namespace {

constexpr int kFloatMaxDigits = 9;

// What from_chars takes: an optional minus sign, then digits, "inf" or "nan"; no white space,
// no plus sign and no hexadecimal prefix.
bool DecimalStart(const char* first, const char* last) {
  const char* p = first != last && *first == '-' ? first + 1 : first;
  if (p == last) return false;
  if (*p == '0' && p + 1 != last && (p[1] == 'x' || p[1] == 'X')) return false;
  return (*p >= '0' && *p <= '9') || *p == '.' || *p == 'i' || *p == 'I' || *p == 'n' || *p == 'N';
}

template <typename Float, typename Parse>
std::from_chars_result ParseWith(const char* first, const char* last, Float& value, Parse parse) {
  if (!DecimalStart(first, last)) return {first, std::errc::invalid_argument};
  // The C parsers need a terminating NUL, which the caller's range may lack.
  const std::string text(first, last);
  char* end = nullptr;
  // The C parsers leave errno alone on success, so an old ERANGE would look like a failure of this
  // call.
  errno = 0;
  const Float parsed = parse(text.c_str(), &end);
  if (end == text.c_str()) return {first, std::errc::invalid_argument};
  const char* ptr = first + (end - text.c_str());
  if (errno == ERANGE) return {ptr, std::errc::result_out_of_range};
  value = parsed;
  return {ptr, std::errc()};
}

// Writes no terminator. A negative length means snprintf failed and is reported like a text that
// does not fit.
std::to_chars_result Copy(char* first, char* last, const char* text, int length) {
  if (length < 0 || length > last - first) return {last, std::errc::value_too_large};
  std::memcpy(first, text, static_cast<std::size_t>(length));
  return {first + length, std::errc()};
}

// The fewest significant digits in scientific notation that read back as value.
int ShortestScientific(float value, char (&text)[64]) {
  int length = 0;
  // 0.1f stops at one digit, "1e-01". NaN never equals itself, so it runs through all the digit
  // counts and keeps the last text.
  for (int digits = 1; digits <= kFloatMaxDigits; ++digits) {
    length = std::snprintf(text, sizeof text, "%.*e", digits - 1, static_cast<double>(value));
    if (std::strtof(text, nullptr) == value) break;
  }
  return length;
}

}  // namespace

std::from_chars_result FromChars(const char* first, const char* last, float& value) {
  return ParseWith(first, last, value, [](const char* s, char** e) { return std::strtof(s, e); });
}

std::from_chars_result FromChars(const char* first, const char* last, double& value) {
  return ParseWith(first, last, value, [](const char* s, char** e) { return std::strtod(s, e); });
}

std::to_chars_result ToChars(char* first, char* last, float value) {
  char text[64];
  int length = ShortestScientific(value, text);
  // The same digits in fixed notation when that is no longer, as std::to_chars chooses.
  for (int decimals = 0; decimals <= 45; ++decimals) {
    char fixed[64];
    const int fixedLength =
        std::snprintf(fixed, sizeof fixed, "%.*f", decimals, static_cast<double>(value));
    // 0.1f takes 5 characters as "1e-01", so "0.1" wins with 3; 1e10f takes 11 in fixed notation
    // against 5 and stops here. The test must precede strtof, since a text longer than the buffer
    // was cut.
    if (fixedLength > length) break;
    if (std::strtof(fixed, nullptr) == value) return Copy(first, last, fixed, fixedLength);
  }
  return Copy(first, last, text, length);
}

std::to_chars_result ToChars(char* first, char* last, float value, std::chars_format) {
  char text[64];
  return Copy(first, last, text, ShortestScientific(value, text));
}

std::to_chars_result ToChars(char* first, char* last, double value, std::chars_format,
                             int precision) {
  const int length = std::snprintf(nullptr, 0, "%.*f", precision, value);
  if (length < 0 || length > last - first) return {last, std::errc::value_too_large};
  // The extra character is for snprintf's terminator, which Copy leaves out.
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  std::snprintf(text.data(), text.size(), "%.*f", precision, value);
  return Copy(first, last, text.data(), length);
}

}  // namespace engine

#endif
