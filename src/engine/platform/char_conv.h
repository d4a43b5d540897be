#pragma once

#include <charconv>
#include <concepts>
#include <system_error>

namespace engine {

// std::from_chars and std::to_chars, floating point included. libc++ 13 (the web build's) has
// them for integers only; there floating-point numbers go through the C library, which in the
// browser is always in the "C" locale.
#if defined(__cpp_lib_to_chars)

template <typename Number>
std::from_chars_result FromChars(const char* first, const char* last, Number& value) {
  return std::from_chars(first, last, value);
}
template <typename Float, typename... Format>
std::to_chars_result ToChars(char* first, char* last, Float value, Format... format) {
  return std::to_chars(first, last, value, format...);
}

#else

template <std::integral Integer>
std::from_chars_result FromChars(const char* first, const char* last, Integer& value) {
  return std::from_chars(first, last, value);
}
std::from_chars_result FromChars(const char* first, const char* last, float& value);
std::from_chars_result FromChars(const char* first, const char* last, double& value);
// Shortest round-trip digits, in the shorter of fixed and scientific notation.
std::to_chars_result ToChars(char* first, char* last, float value);
// Shortest round-trip digits, in scientific notation.
std::to_chars_result ToChars(char* first, char* last, float value, std::chars_format format);
// Exactly precision digits after the point, in fixed notation.
std::to_chars_result ToChars(char* first, char* last, double value, std::chars_format format,
                             int precision);

#endif

}  // namespace engine
