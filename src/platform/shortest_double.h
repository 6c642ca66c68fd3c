// The shortest decimal that reads back as a given double, by the free-format method of Steele
// and White as Burger and Dybvig lay it out (1996): the double and the interval of values that
// round to it are exact ratios of big whole numbers, scaled by the power of ten of the first
// digit; digits are produced one at a time until the digits so far, or the next number at their
// last place, fall inside the interval. No table: no double is written while the game plays, so
// exact arithmetic a digit at a time is fast enough, and the WebAssembly stays small.
#pragma once

#include <cmath>
#include <cstdint>

#include "platform/big_number.h"
#include "platform/float_format.h"

namespace platform::shortest {

// digits × 10^exponent.
struct LongDecimal {
  std::uint64_t digits;
  int exponent;
};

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

  // 10^k just above the interval: the estimate from the double's highest bit is exact or one
  // too low.
  const int highestBit = e + 63 - __builtin_clzll(binary.mantissa);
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

}  // namespace platform::shortest
