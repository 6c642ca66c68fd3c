// std::to_chars and std::from_chars for every arithmetic type, also where the standard library
// has only the integer forms (the WebAssembly toolchain's libc++). There the floating-point
// forms are made from printf and strtod in the "C" locale: the shortest digits that read back
// as the same number, laid out as to_chars lays them out. Of the formats, only fixed,
// scientific and the plain form (no format) are made; the game uses no other.
#pragma once

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace platform {

// Compiled everywhere, so that they can be checked against the standard library's.
namespace fallback {

namespace detail {

template <class T>
T ReadFloat(const char* text, char** end) {
  if constexpr (std::is_same_v<T, float>) {
    return std::strtof(text, end);
  } else {
    return std::strtod(text, end);
  }
}

inline std::to_chars_result Put(char* first, char* last, const std::string& text) {
  if (std::size_t(last - first) < text.size()) return {last, std::errc::value_too_large};
  std::memcpy(first, text.data(), text.size());  // NOLINT(bugprone-not-null-terminated-result)
  return {first + text.size(), std::errc()};
}

// The shortest scientific digits that read back as `value` (without sign and point), and the
// decimal exponent.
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
  if (exponent < 0) return out + "0." + std::string(std::size_t(-exponent - 1), '0') + digits;
  const std::size_t whole = std::size_t(exponent) + 1;
  return out + digits.substr(0, whole) + '.' + digits.substr(whole);
}

inline std::string Scientific(bool negative, const std::string& digits, int exponent) {
  std::string out = negative ? "-" : "";
  out += digits[0];
  if (digits.size() > 1) out += '.' + digits.substr(1);
  char tail[16];
  std::snprintf(tail, sizeof tail, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
  return out + tail;
}

}  // namespace detail

template <class T>
requires std::is_floating_point_v<T> std::to_chars_result ToChars(char* first, char* last, T value,
                                                                  std::chars_format format) {
  const bool negative = std::signbit(value);
  if (value != value) return detail::Put(first, last, negative ? "-nan" : "nan");
  if (value - value != 0) return detail::Put(first, last, negative ? "-inf" : "inf");
  std::string digits;
  int exponent = 0;
  detail::ShortestDigits(value, digits, exponent);
  if (format == std::chars_format::scientific)
    return detail::Put(first, last, detail::Scientific(negative, digits, exponent));
  // A whole number is written exactly: of the texts as short as the shortest, the nearest.
  if (exponent + 1 >= int(digits.size())) {
    char exact[400];
    std::snprintf(exact, sizeof exact, "%.0f", double(value));
    return detail::Put(first, last, exact);
  }
  return detail::Put(first, last, detail::Fixed(negative, digits, exponent));
}

// The shorter of fixed and scientific, fixed on a tie.
template <class T>
requires std::is_floating_point_v<T> std::to_chars_result ToChars(char* first, char* last,
                                                                  T value) {
  char fixed[400], scientific[64];
  const auto f = ToChars(fixed, fixed + sizeof fixed, value, std::chars_format::fixed);
  const auto e =
      ToChars(scientific, scientific + sizeof scientific, value, std::chars_format::scientific);
  if (e.ptr - scientific < f.ptr - fixed)
    return detail::Put(first, last, std::string(scientific, e.ptr));
  return detail::Put(first, last, std::string(fixed, f.ptr));
}

template <class T>
requires std::is_floating_point_v<T> std::from_chars_result FromChars(const char* first,
                                                                      const char* last, T& value) {
  // Only the longest prefix in from_chars' own grammar goes to strtod, which would also take
  // blanks, a plus sign and hexadecimal.
  const char* at = first + (first != last && *first == '-');
  auto digit = [&](const char* p) { return p != last && *p >= '0' && *p <= '9'; };
  const char* end = last;
  if (at == last || !(*at == 'i' || *at == 'I' || *at == 'n' || *at == 'N')) {
    const char* p = at;
    while (digit(p)) ++p;
    bool mantissa = p != at;
    if (p != last && *p == '.') {
      const char* fraction = ++p;
      while (digit(p)) ++p;
      mantissa = mantissa || p != fraction;
    }
    if (!mantissa) return {first, std::errc::invalid_argument};
    end = p;
    if (p != last && (*p == 'e' || *p == 'E')) {
      const char* q = p + 1;
      if (q != last && (*q == '+' || *q == '-')) ++q;
      if (digit(q)) {
        while (digit(q)) ++q;
        end = q;
      }
    }
  }
  const std::string text(first, end);
  char* stop = nullptr;
  const T read = detail::ReadFloat<T>(text.c_str(), &stop);
  if (stop == text.c_str()) return {first, std::errc::invalid_argument};
  const char* past = first + (stop - text.c_str());
  if (read - read != 0 && read == read && *at != 'i' && *at != 'I')
    return {past, std::errc::result_out_of_range};
  value = read;
  return {past, std::errc()};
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

// The number the whole text spells in from_chars' grammar; none for an empty text, a character
// left over or a value the type cannot hold.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  if (text.empty()) return std::nullopt;
  T value{};
  const char* last = text.data() + text.size();
  const std::from_chars_result result = FromChars(text.data(), last, value);
  if (result.ec != std::errc() || result.ptr != last) return std::nullopt;
  return value;
}

}  // namespace platform
