// The float or double nearest to a decimal, ties to the even one, by exact arithmetic: the
// decimal is a ratio of big whole numbers (its digits, times or over a power of five, and a
// power of two), scaled so that the whole part of the quotient holds the type's bits and one
// more; that bit and whether anything remains decide the rounding. For the texts the fast path
// of one exact operation cannot take (more than 19 digits, or a power of ten beyond the exact
// ones), which only a save's doubles and a typed number ever are.
#pragma once

#include <cstdint>
#include <optional>

#include "numbers/big_number.h"
#include "numbers/float_format.h"

namespace numbers::exact {

// Digits past the first this many only tell whether the text is above the ones before: the
// exact decimal of a point half way between two doubles has at most 767 significant digits.
constexpr int kKeptDigits = 768;

template <class T>
struct DecimalRange;
// Texts whose first digit is at or above 10^kOverflow are too large for the type; those whose
// first digit is at or below 10^kUnderflow are nearer zero than the smallest subnormal.
template <>
struct DecimalRange<float> {
  static constexpr int kOverflow = 39, kUnderflow = -47;
};
template <>
struct DecimalRange<double> {
  static constexpr int kOverflow = 309, kUnderflow = -325;
};

// digits × 10^exponent, with `digits` at most kKeptDigits + 1 characters, the first not 0;
// nothing when it is too large for T, or so small that it reads as 0.
template <class T>
std::optional<T> Nearest(const char* digits, int count, long long exponent) {
  using Format = FloatFormat<T>;
  constexpr int kFraction = Format::kFractionBits;
  // The scale of the subnormals: their mantissa is the value × 2^kSubnormalScale.
  constexpr int kSubnormalScale = Format::kBias - 1 + kFraction;
  const long long first = exponent + count - 1;
  if (first >= DecimalRange<T>::kOverflow || first <= DecimalRange<T>::kUnderflow)
    return std::nullopt;
  const int e10 = int(exponent);

  Big n, d(1);
  for (int i = 0; i < count; i += 9) {
    std::uint32_t chunk = 0, scale = 1;
    for (int j = i; j < count && j < i + 9; ++j, scale *= 10)
      chunk = chunk * 10 + std::uint32_t(digits[j] - '0');
    n.MulAdd(scale, chunk);
  }
  if (e10 >= 0)
    n.MulPow5(e10);
  else
    d.MulPow5(-e10);
  // The value is n / d × 2^e10, at least 2^k and below 2^(k + 2).
  int k = n.BitLength() - d.BitLength() - 1 + e10;
  const bool subnormal = kFraction - k > kSubnormalScale;
  const int scale = subnormal ? kSubnormalScale : kFraction - k;
  // The quotient: the value × 2^(scale + 1), the mantissa and a bit for the rounding.
  const int shift = scale + 1 + e10;
  if (shift >= 0)
    n.ShiftLeft(shift);
  else
    d.ShiftLeft(-shift);
  constexpr int kTopBit = kFraction + 2;
  d.ShiftLeft(kTopBit);
  std::uint64_t quotient = 0;
  for (int bit = kTopBit;; --bit) {
    if (Compare(n, d) >= 0) {
      n.Sub(d);
      quotient |= std::uint64_t(1) << bit;
    }
    if (bit == 0) break;
    d.ShiftRightOne();
  }
  bool rest = !n.IsZero();
  if (!subnormal && quotient >> kTopBit != 0) {
    rest = rest || (quotient & 1) != 0;
    quotient >>= 1;
    ++k;
  }
  std::uint64_t mantissa = quotient >> 1;
  if ((quotient & 1) != 0 && (rest || (mantissa & 1) != 0)) ++mantissa;
  // A mantissa rounded up to the next power of two carries into the exponent, as it should.
  const std::uint64_t hidden = std::uint64_t(1) << kFraction;
  const std::uint64_t bits =
      subnormal ? mantissa : (std::uint64_t(k + Format::kBias) << kFraction) + mantissa - hidden;
  const std::uint64_t infinity = std::uint64_t(2 * Format::kBias + 1) << kFraction;
  if (bits == 0 || bits >= infinity) return std::nullopt;
  return __builtin_bit_cast(T, typename Format::Bits(bits));
}

}  // namespace numbers::exact
