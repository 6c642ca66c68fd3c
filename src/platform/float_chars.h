// std::to_chars and std::from_chars for every arithmetic type, also where the standard library
// has only the integer forms (the WebAssembly toolchain's libc++). There a float's shortest
// digits come from Ryu (shortest_float.h); a double's from printf and strtod in the "C" locale,
// trying precision after precision (no double is written while the game plays); both are laid
// out as to_chars lays them out. Reading takes the exact fast path where the digits and the
// power of ten are exact in the type (one rounding of one operation), strtod otherwise. Of the
// formats, only fixed, scientific and the plain form (no format) are made; the game uses no
// other.
#pragma once

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

#include "platform/shortest_float.h"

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

inline std::to_chars_result Put(char* first, char* last, const char* text, std::size_t size) {
  if (std::size_t(last - first) < size) return {last, std::errc::value_too_large};
  std::memcpy(first, text, size);
  return {first + size, std::errc()};
}

// The shortest digits that read back as a positive number, and the decimal exponent of the
// first: digits[0].digits[1…] × 10^exponent.
struct Digits {
  char text[24];
  int count = 0;
  int exponent = 0;
};

// The decimal digits of `value`, two at a time from the last; returns how many.
inline int WriteDigits(std::uint32_t value, char* out) {
  static constexpr char kPairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  int count = 1;
  for (std::uint32_t rest = value; rest >= 10; rest /= 10) ++count;
  char* at = out + count;
  for (; value >= 100; value /= 100) {
    at -= 2;
    std::memcpy(at, kPairs + 2 * (value % 100), 2);
  }
  if (value >= 10) {
    at -= 2;
    std::memcpy(at, kPairs + 2 * value, 2);
  } else {
    *--at = char('0' + value);
  }
  return count;
}

inline Digits ShortestDigits(float value) {
  const shortest::Decimal decimal = shortest::Shortest(value);
  Digits out;
  out.count = WriteDigits(decimal.digits, out.text);
  out.exponent = decimal.exponent + out.count - 1;
  return out;
}

inline Digits ShortestDigits(double value) {
  char buffer[64];
  for (int precision = 0;; ++precision) {
    std::snprintf(buffer, sizeof buffer, "%.*e", precision, value);
    if (std::strtod(buffer, nullptr) == value || precision >= 17) break;
  }
  Digits out;
  const char* at = buffer;
  for (; *at != 'e'; ++at)
    if (*at != '.') out.text[out.count++] = *at;
  out.exponent = std::atoi(at + 1);
  return out;
}

// A whole number, every digit of it (a float is below 2^128).
inline int WholeDigits(float value, char* out) {
  if (value < 4294967296.0f) return WriteDigits(std::uint32_t(value), out);
  const int exponent = std::ilogb(value) - 23;
  const auto mantissa = shortest::detail::U128(std::ldexp(value, -exponent));
  shortest::detail::U128 whole = exponent >= 0 ? mantissa << exponent : mantissa >> -exponent;
  char reversed[48];
  int count = 0;
  for (; whole; whole /= 10) reversed[count++] = char('0' + int(whole % 10));
  for (int i = 0; i < count; ++i) out[i] = reversed[count - 1 - i];
  return count;
}

inline int WholeDigits(double value, char* out) {
  return std::snprintf(out, 400, "%.0f", value);
}

// Writes into `out` (400 characters are enough for any double); returns the length.
inline int Scientific(bool negative, const Digits& d, char* out) {
  int n = 0;
  if (negative) out[n++] = '-';
  out[n++] = d.text[0];
  if (d.count > 1) {
    out[n++] = '.';
    for (int i = 1; i < d.count; ++i) out[n++] = d.text[i];
  }
  out[n++] = 'e';
  out[n++] = d.exponent < 0 ? '-' : '+';
  const int e = d.exponent < 0 ? -d.exponent : d.exponent;
  if (e >= 100) out[n++] = char('0' + e / 100);
  out[n++] = char('0' + e / 10 % 10);
  out[n++] = char('0' + e % 10);
  return n;
}

template <class T>
int Fixed(bool negative, const Digits& d, T magnitude, char* out) {
  int n = 0;
  if (negative) out[n++] = '-';
  if (d.exponent < 0) {
    out[n++] = '0';
    out[n++] = '.';
    for (int i = 0; i < -d.exponent - 1; ++i) out[n++] = '0';
    for (int i = 0; i < d.count; ++i) out[n++] = d.text[i];
  } else if (magnitude == 0) {
    out[n++] = '0';
  } else if (d.exponent + 1 >= d.count) {
    // A whole number is written exactly: of the texts as short as the shortest, the nearest.
    n += WholeDigits(magnitude, out + n);
  } else {
    for (int i = 0; i < d.count; ++i) {
      if (i == d.exponent + 1) out[n++] = '.';
      out[n++] = d.text[i];
    }
  }
  return n;
}

// The longest text of a float, fixed or scientific ("-0.", 44 zeros and 9 digits).
constexpr std::ptrdiff_t kLongestFloatText = 64;

}  // namespace detail

template <class T>
requires std::is_floating_point_v<T> std::to_chars_result ToChars(char* first, char* last, T value,
                                                                  std::chars_format format) {
  const bool negative = std::signbit(value);
  if (value != value)
    return negative ? detail::Put(first, last, "-nan", 4) : detail::Put(first, last, "nan", 3);
  if (value - value != 0)
    return negative ? detail::Put(first, last, "-inf", 4) : detail::Put(first, last, "inf", 3);
  const T magnitude = negative ? -value : value;
  detail::Digits digits;
  if (magnitude == 0) {
    digits.text[0] = '0';
    digits.count = 1;
  } else {
    digits = detail::ShortestDigits(magnitude);
  }
  auto write = [&](char* out) {
    return format == std::chars_format::scientific
               ? detail::Scientific(negative, digits, out)
               : detail::Fixed(negative, digits, magnitude, out);
  };
  // Straight into the caller's buffer when any float fits.
  if (std::is_same_v<T, float> && last - first >= detail::kLongestFloatText)
    return {first + write(first), std::errc()};
  char text[400];
  return detail::Put(first, last, text, std::size_t(write(text)));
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
    return detail::Put(first, last, scientific, std::size_t(e.ptr - scientific));
  return detail::Put(first, last, fixed, std::size_t(f.ptr - fixed));
}

namespace detail {

// The powers of ten exact in a double; a float holds the first eleven exactly.
constexpr double kExactTens[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                 1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
template <class T>
constexpr int kLargestExactTen = std::is_same_v<T, float> ? 10 : 22;
template <class T>
constexpr std::uint64_t kLargestExactWhole = std::uint64_t(1)
                                             << (std::is_same_v<T, float> ? 24 : 53);

}  // namespace detail

template <class T>
requires std::is_floating_point_v<T> std::from_chars_result FromChars(const char* first,
                                                                      const char* last, T& value) {
  // Only the longest prefix in from_chars' own grammar is read, as strtod would also take
  // blanks, a plus sign and hexadecimal. On the way, its digits as one number and its power of
  // ten.
  const bool negative = first != last && *first == '-';
  const char* at = first + negative;
  auto digit = [&](const char* p) { return p != last && *p >= '0' && *p <= '9'; };
  std::uint64_t digits = 0;
  int significant = 0, ten = 0;
  auto take = [&](char c, bool fraction) {
    if (digits == 0 && c == '0') {
      ten -= fraction;
    } else if (++significant <= 19) {
      digits = digits * 10 + std::uint64_t(c - '0');
      ten -= fraction;
    } else {
      ten += !fraction;
    }
  };
  const char* end = last;
  const bool word = at != last && (*at == 'i' || *at == 'I' || *at == 'n' || *at == 'N');
  if (!word) {
    const char* p = at;
    for (; digit(p); ++p) take(*p, false);
    bool mantissa = p != at;
    if (p != last && *p == '.') {
      const char* fraction = ++p;
      for (; digit(p); ++p) take(*p, true);
      mantissa = mantissa || p != fraction;
    }
    if (!mantissa) return {first, std::errc::invalid_argument};
    end = p;
    if (p != last && (*p == 'e' || *p == 'E')) {
      const char* q = p + 1;
      const bool down = q != last && *q == '-';
      if (q != last && (*q == '+' || *q == '-')) ++q;
      if (digit(q)) {
        int power = 0;
        for (; digit(q); ++q) power = power < 100000 ? power * 10 + (*q - '0') : power;
        ten += down ? -power : power;
        end = q;
      }
    }
    const int magnitude = ten < 0 ? -ten : ten;
    if (significant <= 19 && digits <= detail::kLargestExactWhole<T> &&
        magnitude <= detail::kLargestExactTen<T>) {
      const T whole = T(digits), scale = T(detail::kExactTens[magnitude]);
      const T read = ten < 0 ? whole / scale : whole * scale;
      value = negative ? -read : read;
      return {end, std::errc()};
    }
  }
  char small[64];
  std::string large;
  const std::size_t size = std::size_t(end - first);
  const char* text = small;
  if (size < sizeof small) {
    std::memcpy(small, first, size);
    small[size] = 0;
  } else {
    large.assign(first, end);
    text = large.c_str();
  }
  char* stop = nullptr;
  errno = 0;
  const T read = detail::ReadFloat<T>(text, &stop);
  if (stop == text) return {first, std::errc::invalid_argument};
  const char* past = first + (stop - text);
  // Too large for T, or so small that nothing of it is left (a subnormal result is no error).
  if (!word && (read - read != 0 || (read == 0 && errno == ERANGE)))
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
