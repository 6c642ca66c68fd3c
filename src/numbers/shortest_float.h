// The shortest decimal that reads back as a given float, by Ulf Adams' Ryu algorithm (2018):
// the float's interval of values that round to it is scaled by a power of ten with 64-bit
// arithmetic, and digits are dropped while the interval still holds one number, rounding the
// last one the way the float's own value asks. Its tables of powers of five are computed by the
// compiler, so no number here is copied from elsewhere. It stands in for std::to_chars where the
// standard library has no floating-point form (the WebAssembly toolchain's libc++).
#pragma once

#include <array>
#include <cstdint>

namespace numbers::shortest {

// d × 10^exponent, with d the digits as one number.
struct Decimal {
  std::uint32_t digits;
  int exponent;
};

namespace detail {

constexpr int kMantissaBits = 23, kBias = 127;
constexpr int kPow5InvBits = 59, kPow5Bits = 61;

// ceil(log2(5^e)), for 0 <= e <= 3528.
constexpr int Pow5Bits(int e) {
  return int((std::uint32_t(e) * 1217359) >> 19) + 1;
}
// floor(log10(2^e)) and floor(log10(5^e)), for 0 <= e <= 1650.
constexpr std::uint32_t Log10Pow2(int e) {
  return (std::uint32_t(e) * 78913) >> 18;
}
constexpr std::uint32_t Log10Pow5(int e) {
  return (std::uint32_t(e) * 732923) >> 20;
}

__extension__ typedef unsigned __int128 U128;

constexpr U128 Pow5(int e) {
  U128 p = 1;
  for (int i = 0; i < e; ++i) p *= 5;
  return p;
}
constexpr int BitLength(U128 v) {
  int n = 0;
  for (; v; v >>= 1) ++n;
  return n;
}

// 5^i with its top kPow5Bits bits kept.
constexpr auto kPow5 = [] {
  std::array<std::uint64_t, 48> table{};
  for (int i = 0; i < int(table.size()); ++i) {
    const U128 p = Pow5(i);
    const int shift = BitLength(p) - kPow5Bits;
    table[std::size_t(i)] = std::uint64_t(shift >= 0 ? p >> shift : p << -shift);
  }
  return table;
}();

// floor(2^j / 5^i) + 1 with j = bits of 5^i - 1 + kPow5InvBits: 5^-i scaled to as many bits.
constexpr auto kPow5Inv = [] {
  std::array<std::uint64_t, 31> table{};
  for (int i = 0; i < int(table.size()); ++i) {
    const U128 p = Pow5(i);
    const int j = BitLength(p) - 1 + kPow5InvBits;
    // 5^i does not divide 2^j (i > 0), so floor(2^j / 5^i) is floor((2^j - 1) / 5^i).
    const U128 twoToJMinusOne = j == 128 ? ~U128(0) : (U128(1) << j) - 1;
    table[std::size_t(i)] = std::uint64_t(i == 0 ? (U128(1) << j) / p : twoToJMinusOne / p) + 1;
  }
  return table;
}();

constexpr std::uint32_t Pow5Factor(std::uint32_t value) {
  std::uint32_t count = 0;
  for (; value % 5 == 0; value /= 5) ++count;
  return count;
}
constexpr bool MultipleOfPow5(std::uint32_t value, std::uint32_t p) {
  return Pow5Factor(value) >= p;
}
constexpr bool MultipleOfPow2(std::uint32_t value, std::uint32_t p) {
  return (value & ((1u << p) - 1)) == 0;
}

// (m × factor) >> shift, for shift > 32.
constexpr std::uint32_t MulShift(std::uint32_t m, std::uint64_t factor, int shift) {
  const std::uint64_t low = std::uint64_t(m) * std::uint32_t(factor);
  const std::uint64_t high = std::uint64_t(m) * (factor >> 32);
  return std::uint32_t(((low >> 32) + high) >> (shift - 32));
}

}  // namespace detail

// The shortest digits of a finite, positive float, the nearest of them to its value.
constexpr Decimal Shortest(float value) {
  using namespace detail;
  // std::bit_cast is not in every standard library yet (libc++ 14).
  const std::uint32_t bits = __builtin_bit_cast(std::uint32_t, value);
  const std::uint32_t mantissa = bits & ((1u << kMantissaBits) - 1);
  const std::uint32_t biased = (bits >> kMantissaBits) & 0xFF;
  // value = m2 × 2^e2, the interval's bounds a quarter of a unit either side (Ryu's × 4).
  const int e2 = (biased == 0 ? 1 : int(biased)) - kBias - kMantissaBits - 2;
  const std::uint32_t m2 = biased == 0 ? mantissa : (1u << kMantissaBits) | mantissa;
  const bool acceptBounds = (m2 & 1) == 0;  // a tie reads back as the even one
  const std::uint32_t mv = 4 * m2, mp = 4 * m2 + 2;
  // The interval below is half as wide at a power of two (except the smallest normal).
  const std::uint32_t mmShift = mantissa != 0 || biased <= 1;
  const std::uint32_t mm = 4 * m2 - 1 - mmShift;

  std::uint32_t vr, vp, vm;
  int e10;
  bool vmTrailingZeros = false, vrTrailingZeros = false;
  std::uint32_t lastRemoved = 0;
  if (e2 >= 0) {
    const std::uint32_t q = Log10Pow2(e2);
    e10 = int(q);
    const int k = kPow5InvBits + Pow5Bits(int(q)) - 1;
    const int i = -e2 + int(q) + k;
    vr = MulShift(mv, kPow5Inv[q], i);
    vp = MulShift(mp, kPow5Inv[q], i);
    vm = MulShift(mm, kPow5Inv[q], i);
    if (q != 0 && (vp - 1) / 10 <= vm / 10) {
      // One digit more than kept, for the rounding, even if no digit is dropped below.
      const int l = kPow5InvBits + Pow5Bits(int(q - 1)) - 1;
      lastRemoved = MulShift(mv, kPow5Inv[q - 1], -e2 + int(q) - 1 + l) % 10;
    }
    if (q <= 9) {
      // Only one of mp, mv and mm can be a multiple of 5, if any.
      if (mv % 5 == 0)
        vrTrailingZeros = MultipleOfPow5(mv, q);
      else if (acceptBounds)
        vmTrailingZeros = MultipleOfPow5(mm, q);
      else
        vp -= MultipleOfPow5(mp, q);
    }
  } else {
    const std::uint32_t q = Log10Pow5(-e2);
    e10 = int(q) + e2;
    const int i = -e2 - int(q);
    const int k = Pow5Bits(i) - kPow5Bits;
    int j = int(q) - k;
    vr = MulShift(mv, kPow5[std::size_t(i)], j);
    vp = MulShift(mp, kPow5[std::size_t(i)], j);
    vm = MulShift(mm, kPow5[std::size_t(i)], j);
    if (q != 0 && (vp - 1) / 10 <= vm / 10) {
      j = int(q) - 1 - (Pow5Bits(i + 1) - kPow5Bits);
      lastRemoved = MulShift(mv, kPow5[std::size_t(i) + 1], j) % 10;
    }
    if (q <= 1) {
      // mv = 4 × m2 has two trailing zero bits; mm has one when mmShift is 1; mp has one.
      vrTrailingZeros = true;
      if (acceptBounds)
        vmTrailingZeros = mmShift == 1;
      else
        --vp;
    } else if (q < 31) {
      vrTrailingZeros = MultipleOfPow2(mv, q - 1);
    }
  }

  int removed = 0;
  std::uint32_t output;
  if (vmTrailingZeros || vrTrailingZeros) {
    // The rare case: a bound or the value itself is exact in decimal.
    while (vp / 10 > vm / 10) {
      vmTrailingZeros &= vm % 10 == 0;
      vrTrailingZeros &= lastRemoved == 0;
      lastRemoved = vr % 10;
      vr /= 10;
      vp /= 10;
      vm /= 10;
      ++removed;
    }
    if (vmTrailingZeros) {
      while (vm % 10 == 0) {
        vrTrailingZeros &= lastRemoved == 0;
        lastRemoved = vr % 10;
        vr /= 10;
        vp /= 10;
        vm /= 10;
        ++removed;
      }
    }
    // Exactly half way: to the even digit.
    if (vrTrailingZeros && lastRemoved == 5 && vr % 2 == 0) lastRemoved = 4;
    output = vr + ((vr == vm && (!acceptBounds || !vmTrailingZeros)) || lastRemoved >= 5);
  } else {
    while (vp / 10 > vm / 10) {
      lastRemoved = vr % 10;
      vr /= 10;
      vp /= 10;
      vm /= 10;
      ++removed;
    }
    output = vr + (vr == vm || lastRemoved >= 5);
  }
  return {output, e10 + removed};
}

}  // namespace numbers::shortest
