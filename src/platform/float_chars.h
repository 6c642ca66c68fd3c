// std::to_chars and std::from_chars for every arithmetic type, also where the standard library
// has only the integer forms (the WebAssembly toolchain's libc++). There the floating-point
// forms are made from printf and strtod in the "C" locale: the shortest digits that read back
// as the same number, laid out as to_chars lays them out.
#pragma once

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>
#include <type_traits>

namespace platform {

// The floating-point forms made from printf and strtod (compiled everywhere, so that they can
// be checked against the standard library's).
namespace fallback {

namespace detail {

template <class T>
T ReadFloat(const char* text, char** end) {
  if constexpr (std::is_same_v<T, float>)
    return std::strtof(text, end);
  else
    return std::strtod(text, end);
}

inline std::to_chars_result Put(char* first, char* last, const std::string& text) {
  if (std::size_t(last - first) < text.size()) return {last, std::errc::value_too_large};
  std::memcpy(first, text.data(), text.size());
  return {first + text.size(), std::errc()};
}

// The shortest scientific digits that read back as `value`: "d.ddd" digits without the point,
// and the decimal exponent.
template <class T>
void ShortestDigits(T value, std::string& digits, int& exponent) {
  char buffer[64];
  for (int precision = 0;; ++precision) {
    std::snprintf(buffer, sizeof buffer, "%.*e", precision, double(value));
    if (ReadFloat<T>(buffer, nullptr) == value || precision >= 17) break;
  }
  const char* at = buffer + (buffer[0] == '-');
  digits.clear();
  for (; *at != 'e'; ++at)
    if (*at != '.') digits += *at;
  exponent = std::atoi(at + 1);
}

inline std::string Fixed(bool negative, const std::string& digits, int exponent) {
  std::string out = negative ? "-" : "";
  if (exponent < 0) {
    out += "0." + std::string(std::size_t(-exponent - 1), '0') + digits;
    return out;
  }
  const std::size_t whole = std::size_t(exponent) + 1;
  if (digits.size() <= whole) return out + digits + std::string(whole - digits.size(), '0');
  return out + digits.substr(0, whole) + '.' + digits.substr(whole);
}

inline std::string Scientific(bool negative, const std::string& digits, int exponent) {
  std::string out = negative ? "-" : "";
  out += digits[0];
  if (digits.size() > 1) out += '.' + digits.substr(1);
  char tail[8];
  std::snprintf(tail, sizeof tail, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
  return out + tail;
}

}  // namespace detail

template <class T>
requires std::is_floating_point_v<T> std::to_chars_result ToChars(
    char* first, char* last, T value, std::chars_format format = std::chars_format::general) {
  const bool negative = std::signbit(value);
  if (value != value) return detail::Put(first, last, negative ? "-nan" : "nan");
  if (value - value != 0) return detail::Put(first, last, negative ? "-inf" : "inf");
  std::string digits;
  int exponent = 0;
  detail::ShortestDigits(value, digits, exponent);
  if (format == std::chars_format::fixed)
    return detail::Put(first, last, detail::Fixed(negative, digits, exponent));
  if (format == std::chars_format::scientific)
    return detail::Put(first, last, detail::Scientific(negative, digits, exponent));
  // The shorter of the two, fixed on a tie.
  const std::string fixed = detail::Fixed(negative, digits, exponent);
  const std::string scientific = detail::Scientific(negative, digits, exponent);
  return detail::Put(first, last, scientific.size() < fixed.size() ? scientific : fixed);
}

template <class T>
requires std::is_floating_point_v<T> std::from_chars_result FromChars(const char* first,
                                                                      const char* last, T& value) {
  // What from_chars refuses and strtod would take: blanks, a plus sign, hexadecimal.
  const char* digits = first + (first != last && *first == '-');
  if (digits == last || *digits == ' ' || *digits == '+' || *digits == '\t' ||
      (last - digits > 1 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')))
    return {first, std::errc::invalid_argument};
  const std::string text(first, last);
  char* end = nullptr;
  const T read = detail::ReadFloat<T>(text.c_str(), &end);
  if (end == text.c_str()) return {first, std::errc::invalid_argument};
  const char* stop = first + (end - text.c_str());
  if (read - read != 0 && read == read && (*digits != 'i' && *digits != 'I'))
    return {stop, std::errc::result_out_of_range};
  value = read;
  return {stop, std::errc()};
}

}  // namespace fallback

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
inline constexpr bool kStandardFloatChars = true;
#else
inline constexpr bool kStandardFloatChars = false;
#endif

template <class T, class... Format>
std::to_chars_result ToChars(char* first, char* last, T value, Format... format) {
  if constexpr (std::is_floating_point_v<T> && !kStandardFloatChars)
    return fallback::ToChars(first, last, value, format...);
  else
    return std::to_chars(first, last, value, format...);
}

template <class T>
std::from_chars_result FromChars(const char* first, const char* last, T& value) {
  if constexpr (std::is_floating_point_v<T> && !kStandardFloatChars)
    return fallback::FromChars(first, last, value);
  else
    return std::from_chars(first, last, value);
}

}  // namespace platform
