// The shortest decimal that reads back as a given double, by the free-format method of Steele
// and White as Burger and Dybvig lay it out (1996): the double and the interval of values that
// round to it are exact ratios of big whole numbers, scaled by the power of ten of the first
// digit; digits are produced one at a time until the digits so far, or the next number at their
// last place, fall inside the interval. A double of few digits, as most the game saves are, takes
// a quick way first. No table of powers beyond ten's exact ones: the WebAssembly stays small.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>

#include "numbers/big_number.h"
#include "numbers/float_format.h"

namespace numbers::shortest {

// digits × 10^exponent.
struct LongDecimal {
  std::uint64_t digits;
  int exponent;
};

namespace detail {

// The powers of ten a double holds exactly.
constexpr auto kExactTens = [] {
  std::array<double, 23> tens{};
  double ten = 1;
  for (double& t : tens) {
    t = ten;
    ten *= 10;
  }
  return tens;
}();

// Most doubles the game writes have few digits (a statistic's change, hundredths, days). A
// decimal d × 10^-s with d below 10^15 and |s| at most 22 reads back as the double exactly
// when d / 10^s (or d × 10^-s), one correctly rounded operation on exact numbers, gives it; and
// with so few digits it is the only decimal of its length between the double's neighbours, so
// the nearest to the double at its length, which rounding the scaled double finds. The places
// are tried from one above the leading digit, so the first that reads back is the shortest.
// False when none does within those bounds.
inline bool FewDigits(double value, int highestBit, LongDecimal& out) {
  constexpr double kMost = 1e15;
  constexpr int kTens = int(kExactTens.size()) - 1;
  const int leading = int(std::floor(highestBit * 0.30102999566398120));
  if (-leading - 1 < -kTens) return false;
  for (int s = -leading - 1; s <= kTens; ++s) {
    const double scaled =
        s >= 0 ? value * kExactTens[std::size_t(s)] : value / kExactTens[std::size_t(-s)];
    if (scaled >= kMost) return false;
    const double d = std::rint(scaled);
    const double back = s >= 0 ? d / kExactTens[std::size_t(s)] : d * kExactTens[std::size_t(-s)];
    if (d > 0 && back == value) {
      out = {std::uint64_t(d), -s};
      return true;
    }
  }
  return false;
}

}  // namespace detail

// The shortest digits of a finite, positive double, the nearest of them to its value (the even
// last digit on a tie).
inline LongDecimal Shortest(double value) {
  using exact::Big;
  const exact::Binary binary = exact::Decompose(value);
  const int e = binary.exponent;
  // A tie reads back as the even one, so the bounds belong to an even mantissa's interval.
  const bool even = (binary.mantissa & 1) == 0;
  // Below a power of two the next double down is half as far (not below the smallest normal).
  const int closerBelow = binary.mantissa == std::uint64_t(1)
                                                 << exact::FloatFormat<double>::kFractionBits &&
                          binary.biased > 1;
  // value = r / s; the interval is (r - below, r + above) / s, all of it doubled to stay whole.
  Big r(binary.mantissa), s(1), below(1);
  r.ShiftLeft((e > 0 ? e : 0) + 1 + closerBelow);
  s.ShiftLeft((e < 0 ? -e : 0) + 1 + closerBelow);
  below.ShiftLeft(e > 0 ? e : 0);
  Big above = below;
  above.ShiftLeft(closerBelow);

  const int highestBit = e + 63 - __builtin_clzll(binary.mantissa);
  if (LongDecimal few{}; detail::FewDigits(value, highestBit, few)) return few;
  // 10^k just above the interval: the estimate from the double's highest bit is exact or one
  // too low.
  int k = int(std::ceil(highestBit * 0.30102999566398120 - 1e-9));
  if (k >= 0) {
    s.MulPow10(k);
  } else {
    r.MulPow10(-k);
    below.MulPow10(-k);
    above.MulPow10(-k);
  }
  if (CompareSum(r, above, s) >= (even ? 0 : 1)) {
    s.MulAdd(10);
    ++k;
  }

  std::uint64_t digits = 0;
  for (int count = 1;; ++count) {
    r.MulAdd(10);
    below.MulAdd(10);
    above.MulAdd(10);
    std::uint64_t digit = 0;
    for (; Compare(r, s) >= 0; ++digit) r.Sub(s);
    // The digits so far are in the interval (low), or the next number at this place (high).
    const bool low = Compare(r, below) < (even ? 1 : 0);
    const bool high = CompareSum(r, above, s) > (even ? -1 : 0);
    if (low || high) {
      bool up = high;
      if (low && high) {
        const int half = CompareSum(r, r, s);
        up = half > 0 || (half == 0 && digit % 2 == 1);
      }
      return {digits * 10 + digit + up, k - count};
    }
    digits = digits * 10 + digit;
  }
}

}  // namespace numbers::shortest
