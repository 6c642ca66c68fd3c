// std::to_chars and std::from_chars for every arithmetic type, also where the standard library
// has only the integer forms (the WebAssembly toolchain's libc++). There a float's shortest
// digits come from Ryu (shortest_float.h), a double's from exact big-number arithmetic
// (shortest_double.h); both are laid out as to_chars lays them out. Reading takes the exact
// fast path where the digits and the power of ten are exact in the type (one rounding of one
// operation), exact big-number arithmetic otherwise (exact_reading.h). No printf, strtod or
// long double: they would bring their own large code into the WebAssembly. Of the formats,
// only fixed, scientific and the plain form (no format) are made, without a precision; the
// game uses no other.
#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string_view>
#include <system_error>
#include <type_traits>

#include "numbers/big_number.h"
#include "numbers/exact_reading.h"
#include "numbers/float_format.h"
#include "numbers/shortest_double.h"
#include "numbers/shortest_float.h"

namespace numbers {

// Compiled everywhere, so that they can be checked against the standard library's.
namespace fallback {

namespace detail {

inline std::to_chars_result Put(char* first, char* last, const char* text, std::size_t size) {
  if (std::size_t(last - first) < size) return {last, std::errc::value_too_large};
  std::memcpy(first, text, size);
  return {first + size, std::errc()};
}

// The shortest digits that read back as a positive number, and the decimal exponent of the
// first: digits[0].digits[1…] × 10^exponent.
struct Digits {
  char text[48];
  int count = 0;
  int exponent = 0;
};

inline constexpr char kPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

inline constexpr std::uint32_t kTens32[] = {1,      10,      100,      1000,      10000,
                                            100000, 1000000, 10000000, 100000000, 1000000000};

// The decimal digits of `value`, two at a time from the last; returns how many. In 32 bits
// where the number fits, which is quicker in WebAssembly.
template <class Whole>
inline int WriteDigits(Whole value, char* out) {
  int count = 1;
  if constexpr (sizeof(Whole) == 4) {
    // Counted by comparison rather than division: a float's digits are written every frame.
    while (count < 10 && value >= kTens32[count]) ++count;
  } else {
    for (Whole rest = value; rest >= 10; rest /= 10) ++count;
  }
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

template <class Decimal>
inline Digits AsDigits(Decimal decimal) {
  Digits out;
  out.count = WriteDigits(decimal.digits, out.text);
  out.exponent = decimal.exponent + out.count - 1;
  return out;
}

inline Digits ShortestDigits(float value) {
  return AsDigits(shortest::Shortest(value));
}
inline Digits ShortestDigits(double value) {
  return AsDigits(shortest::Shortest(value));
}

// A whole number, every digit of it (a double is below 2^1024).
inline int WholeDigits(exact::Binary whole, char* out) {
  if (whole.exponent <= 0 || whole.exponent <= __builtin_clzll(whole.mantissa)) {
    const std::uint64_t value =
        whole.exponent <= 0 ? whole.mantissa >> -whole.exponent : whole.mantissa << whole.exponent;
    return value >> 32 == 0 ? WriteDigits(std::uint32_t(value), out) : WriteDigits(value, out);
  }
  exact::Big rest(whole.mantissa);
  rest.ShiftLeft(whole.exponent);
  // Nine digits at a time, from the last.
  std::uint32_t nines[40];
  int count = 0;
  while (!rest.IsZero()) nines[count++] = rest.DivSmall(1000000000);
  int n = WriteDigits(nines[count - 1], out);
  for (int i = count - 2; i >= 0; --i) {
    char nine[10];
    const int length = WriteDigits(nines[i], nine);
    std::memset(out + n, '0', std::size_t(9 - length));
    std::memcpy(out + n + 9 - length, nine, std::size_t(length));
    n += 9;
  }
  return n;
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

// Digits are copied a fixed number at a time, the most a type has, which the compiler makes a
// few word moves: quicker than a loop or a call. Digits::text and the output have room for the
// bytes past the last digit.
template <class T>
constexpr std::size_t kCopied = std::is_same_v<T, float> ? 16 : 24;

// One for each type, so that the float's, written every frame, stays quick.
template <class T>
inline int Fixed(bool negative, const Digits& d, T magnitude, char* out) {
  int n = 0;
  if (negative) out[n++] = '-';
  if (d.exponent < 0) {
    out[n++] = '0';
    out[n++] = '.';
    for (int i = 0; i < -d.exponent - 1; ++i) out[n++] = '0';
    std::memcpy(out + n, d.text, kCopied<T>);
    n += d.count;
  } else if (magnitude == 0) {
    out[n++] = '0';
  } else if (d.exponent + 1 >= d.count) {
    // A whole number is written exactly: of the texts as short as the shortest, the nearest.
    n += WholeDigits(exact::Decompose(magnitude), out + n);
  } else {
    const int whole = d.exponent + 1;
    std::memcpy(out + n, d.text, kCopied<T>);
    out[n + whole] = '.';
    std::memcpy(out + n + whole + 1, d.text + whole, kCopied<T>);
    n += d.count + 1;
  }
  return n;
}

// Room for any float's text, fixed or scientific, with the copy's bytes past its last digit
// ("-0.", 44 zeros and 16 bytes copied).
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
  const detail::Digits digits =
      magnitude == 0 ? detail::Digits{{'0'}, 1, 0} : detail::ShortestDigits(magnitude);
  auto write = [&](char* out) {
    return format == std::chars_format::scientific
               ? detail::Scientific(negative, digits, out)
               : detail::Fixed(negative, digits, magnitude, out);
  };
  // Straight into the caller's buffer when any float fits.
  if (std::is_same_v<T, float> && last - first >= detail::kLongestFloatText)
    return {first + write(first), std::errc()};
  // A float's buffer no larger than it needs: the frame's writes stay quick.
  char text[std::is_same_v<T, float> ? detail::kLongestFloatText : 400];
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

// Whether `word` opens the text, in any case.
inline bool Opens(const char* at, const char* last, std::string_view word) {
  if (std::size_t(last - at) < word.size()) return false;
  for (const char c : word)
    if ((*at++ | 0x20) != c) return false;
  return true;
}

// "inf", "infinity" or "nan", with a "nan"'s optional "(letters, digits and _)"; the end of the
// word, or null.
inline const char* WordEnd(const char* at, const char* last) {
  if (Opens(at, last, "inf")) return at + (Opens(at, last, "infinity") ? 8 : 3);
  if (!Opens(at, last, "nan")) return nullptr;
  at += 3;
  if (at == last || *at != '(') return at;
  for (const char* p = at + 1; p != last; ++p) {
    if (*p == ')') return p + 1;
    const bool letter = (*p | 0x20) >= 'a' && (*p | 0x20) <= 'z';
    if (!letter && !(*p >= '0' && *p <= '9') && *p != '_') break;
  }
  return at;
}

// A text in from_chars' grammar, the same for every type: its significant digits (the first
// kKeptDigits of them, and a 1 after them if any digit dropped is not 0) and the power of ten
// of the last one kept, or a word.
struct DecimalText {
  enum Kind { kNone, kNumber, kInfinity, kNan } kind = kNone;
  bool negative = false;
  const char* end = nullptr;
  char digits[exact::kKeptDigits + 1];
  int count = 0;
  long long ten = 0;
};

// Only the longest prefix in from_chars' own grammar is read, without blanks, a plus sign or
// hexadecimal.
inline void Scan(const char* first, const char* last, DecimalText& out) {
  out.negative = first != last && *first == '-';
  const char* at = first + out.negative;
  if (const char* end = WordEnd(at, last)) {
    out.kind = (*at | 0x20) == 'i' ? DecimalText::kInfinity : DecimalText::kNan;
    out.end = end;
    return;
  }
  auto digit = [&](const char* p) { return p != last && *p >= '0' && *p <= '9'; };
  bool dropped = false;
  auto take = [&](char c, bool fraction) {
    if (out.count == 0 && c == '0') {
      out.ten -= fraction;
    } else if (out.count < exact::kKeptDigits) {
      out.digits[out.count++] = c;
      out.ten -= fraction;
    } else {
      dropped = dropped || c != '0';
      out.ten += !fraction;
    }
  };
  const char* p = at;
  for (; digit(p); ++p) take(*p, false);
  bool mantissa = p != at;
  if (p != last && *p == '.') {
    const char* fraction = ++p;
    for (; digit(p); ++p) take(*p, true);
    mantissa = mantissa || p != fraction;
  }
  if (!mantissa) return;
  out.kind = DecimalText::kNumber;
  out.end = p;
  if (p != last && (*p == 'e' || *p == 'E')) {
    const char* q = p + 1;
    const bool down = q != last && *q == '-';
    if (q != last && (*q == '+' || *q == '-')) ++q;
    if (digit(q)) {
      long long power = 0;
      for (; digit(q); ++q) power = power < 100000 ? power * 10 + (*q - '0') : power;
      out.ten += down ? -power : power;
      out.end = q;
    }
  }
  if (out.count == 0) return;
  if (dropped) {
    out.digits[out.count++] = '1';
    --out.ten;
  }
  for (; out.digits[out.count - 1] == '0'; --out.count) ++out.ten;
}

// The number a text spells, nothing when it is out of T's range.
template <class T>
std::optional<T> Number(const DecimalText& text) {
  if (text.count == 0) return T(0);
  const long long magnitude = text.ten < 0 ? -text.ten : text.ten;
  if (text.count <= 19 && magnitude <= kLargestExactTen<T>) {
    std::uint64_t whole = 0;
    for (int i = 0; i < text.count; ++i) whole = whole * 10 + std::uint64_t(text.digits[i] - '0');
    // Both exact in T: one rounding, of one operation.
    const T scale = T(kExactTens[magnitude]);
    if (whole <= kLargestExactWhole<T>) return text.ten < 0 ? T(whole) / scale : T(whole) * scale;
  }
  return exact::Nearest<T>(text.digits, text.count, text.ten);
}

}  // namespace detail

template <class T>
requires std::is_floating_point_v<T> std::from_chars_result FromChars(const char* first,
                                                                      const char* last, T& value) {
  detail::DecimalText text;
  detail::Scan(first, last, text);
  if (text.kind == detail::DecimalText::kNone) return {first, std::errc::invalid_argument};
  std::optional<T> read = std::numeric_limits<T>::infinity();
  if (text.kind == detail::DecimalText::kNan) read = std::numeric_limits<T>::quiet_NaN();
  if (text.kind == detail::DecimalText::kNumber) read = detail::Number<T>(text);
  if (!read) return {text.end, std::errc::result_out_of_range};
  value = text.negative ? -*read : *read;
  return {text.end, std::errc()};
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

}  // namespace numbers
