// An unsigned whole number of up to 2816 bits, for the exact decimal forms of doubles: reading
// a long decimal text and finding a double's shortest digits need exact products of powers of
// ten with a double's bits, which no machine type holds. Limbs of 32 bits, so that every
// product fits in 64 bits (also in WebAssembly, which has no wider multiply).
#pragma once

#include <algorithm>
#include <cassert>
#include <cstdint>

namespace numbers::exact {

class Big {
 public:
  // Reading 768 digits and more near the smallest subnormal takes the most, about 2610 bits.
  static constexpr int kLimbs = 88;

  Big() = default;
  // Only the limbs in use are copied.
  Big(const Big& other) : size_(other.size_) {
    for (int i = 0; i < size_; ++i) limbs_[i] = other.limbs_[i];
  }
  Big& operator=(const Big&) = delete;
  explicit Big(std::uint64_t value) {
    for (; value != 0; value >>= 32) limbs_[size_++] = std::uint32_t(value);
  }

  bool IsZero() const { return size_ == 0; }

  int BitLength() const {
    if (size_ == 0) return 0;
    return 32 * (size_ - 1) + 32 - __builtin_clz(limbs_[size_ - 1]);
  }

  // this × factor + add.
  void MulAdd(std::uint32_t factor, std::uint32_t add = 0) {
    std::uint64_t carry = add;
    for (int i = 0; i < size_; ++i) {
      carry += std::uint64_t(limbs_[i]) * factor;
      limbs_[i] = std::uint32_t(carry);
      carry >>= 32;
    }
    if (carry != 0) Push(std::uint32_t(carry));
  }

  void MulPow5(int n) {
    constexpr std::uint32_t kPow5To13 = 1220703125;  // the largest power of five in 32 bits
    for (; n >= 13; n -= 13) MulAdd(kPow5To13);
    std::uint32_t rest = 1;
    for (; n > 0; --n) rest *= 5;
    MulAdd(rest);
  }

  void MulPow10(int n) {
    MulPow5(n);
    ShiftLeft(n);
  }

  void ShiftLeft(int bits) {
    if (size_ == 0 || bits == 0) return;
    const int limbs = bits / 32, shift = bits % 32;
    if (shift != 0) {
      const std::uint32_t top = limbs_[size_ - 1] >> (32 - shift);
      for (int i = size_ - 1; i > 0; --i)
        limbs_[i] = limbs_[i] << shift | limbs_[i - 1] >> (32 - shift);
      limbs_[0] <<= shift;
      if (top != 0) Push(top);
    }
    if (limbs != 0) {
      assert(size_ + limbs <= kLimbs);
      for (int i = size_ - 1; i >= 0; --i) limbs_[i + limbs] = limbs_[i];
      for (int i = 0; i < limbs; ++i) limbs_[i] = 0;
      size_ += limbs;
    }
  }

  void ShiftRightOne() {
    for (int i = 0; i < size_; ++i)
      limbs_[i] = limbs_[i] >> 1 | (i + 1 < size_ ? limbs_[i + 1] << 31 : 0);
    Trim();
  }

  // The sign of a + b - c, without a number for the sum.
  friend int CompareSum(const Big& a, const Big& b, const Big& c) {
    const int size = std::max({a.size_, b.size_, c.size_});
    std::int64_t carry = 0;
    bool rest = false;
    for (int i = 0; i < size; ++i) {
      carry += std::int64_t(a.Limb(i)) + std::int64_t(b.Limb(i)) - std::int64_t(c.Limb(i));
      rest = rest || std::uint32_t(carry) != 0;
      carry >>= 32;  // arithmetic: the borrow stays negative
    }
    if (carry != 0) return carry < 0 ? -1 : 1;
    return rest ? 1 : 0;
  }

  // this - other, for other <= this.
  void Sub(const Big& other) {
    std::int64_t borrow = 0;
    for (int i = 0; i < size_ && (i < other.size_ || borrow != 0); ++i) {
      borrow += std::int64_t(limbs_[i]) - (i < other.size_ ? std::int64_t(other.limbs_[i]) : 0);
      limbs_[i] = std::uint32_t(borrow);
      borrow = borrow < 0 ? -1 : 0;
    }
    Trim();
  }

  // Divides by `divisor`; returns the remainder.
  std::uint32_t DivSmall(std::uint32_t divisor) {
    std::uint64_t rest = 0;
    for (int i = size_ - 1; i >= 0; --i) {
      rest = rest << 32 | limbs_[i];
      limbs_[i] = std::uint32_t(rest / divisor);
      rest %= divisor;
    }
    Trim();
    return std::uint32_t(rest);
  }

  friend int Compare(const Big& a, const Big& b) {
    if (a.size_ != b.size_) return a.size_ < b.size_ ? -1 : 1;
    for (int i = a.size_ - 1; i >= 0; --i)
      if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
    return 0;
  }

 private:
  std::uint32_t Limb(int i) const { return i < size_ ? limbs_[i] : 0; }
  void Push(std::uint32_t limb) {
    assert(size_ < kLimbs);
    limbs_[size_++] = limb;
  }
  void Trim() {
    while (size_ > 0 && limbs_[size_ - 1] == 0) --size_;
  }

  std::uint32_t limbs_[kLimbs];
  int size_ = 0;
};

}  // namespace numbers::exact
