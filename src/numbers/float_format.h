// The layout of a float's and a double's bits, and a finite value as a whole number times a
// power of two, for the forms that write and read them exactly.
#pragma once

#include <cstdint>

namespace numbers::exact {

template <class T>
struct FloatFormat;
template <>
struct FloatFormat<float> {
  using Bits = std::uint32_t;
  static constexpr int kFractionBits = 23, kBias = 127;
};
template <>
struct FloatFormat<double> {
  using Bits = std::uint64_t;
  static constexpr int kFractionBits = 52, kBias = 1023;
};

// mantissa × 2^exponent.
struct Binary {
  std::uint64_t mantissa;
  int exponent;
  // The value of the field of the exponent, 0 for zero and the subnormals.
  int biased;
};

template <class T>
constexpr Binary Decompose(T magnitude) {
  using Format = FloatFormat<T>;
  // std::bit_cast is not in every standard library yet (libc++ 14).
  const auto bits = std::uint64_t(__builtin_bit_cast(typename Format::Bits, magnitude));
  const std::uint64_t hidden = std::uint64_t(1) << Format::kFractionBits;
  const std::uint64_t fraction = bits & (hidden - 1);
  const int biased = int(bits >> Format::kFractionBits);
  const int exponent = (biased == 0 ? 1 : biased) - Format::kBias - Format::kFractionBits;
  return {biased == 0 ? fraction : fraction | hidden, exponent, biased};
}

}  // namespace numbers::exact
