// The printf-based forms stand in for std::to_chars and std::from_chars where the standard
// library lacks them (the WebAssembly build): here they must agree with the real ones.
#include "platform/float_chars.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// Without a format: the plain overload.
template <class T, class... Format>
std::string Std(T value, Format... format) {
  char buffer[512];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format...);
  return std::string(buffer, result.ptr);
}

template <class T, class... Format>
std::string Fallback(T value, Format... format) {
  char buffer[512];
  auto result = platform::fallback::ToChars(buffer, buffer + sizeof buffer, value, format...);
  EXPECT_EQ(result.ec, std::errc());
  return std::string(buffer, result.ptr);
}

template <class T>
std::vector<T> Values() {
  std::vector<T> values = {0,
                           T(-0.0),
                           1,
                           -4,
                           20,
                           19.95,
                           0.1,
                           2000,
                           1e6,
                           1e7,
                           1e21,
                           1e-6,
                           1e-7,
                           T(123456789),
                           0.3,
                           5e-5,
                           99.9,
                           std::numeric_limits<T>::max(),
                           std::numeric_limits<T>::min(),
                           std::numeric_limits<T>::denorm_min()};
  // Any bit pattern that is a finite number.
  std::mt19937_64 bits(7);
  using Bits = std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>;
  while (values.size() < 3000) {
    const T value = std::bit_cast<T>(Bits(bits()));
    if (std::isfinite(value)) values.push_back(value);
  }
  return values;
}

template <class T>
void ExpectSameText() {
  for (T value : Values<T>()) {
    ASSERT_EQ(Fallback(value, std::chars_format::fixed), Std(value, std::chars_format::fixed))
        << double(value);
    ASSERT_EQ(Fallback(value, std::chars_format::scientific),
              Std(value, std::chars_format::scientific))
        << double(value);
    ASSERT_EQ(Fallback(value), Std(value)) << double(value);
  }
}

TEST(FloatChars, WritesWhatToCharsWrites) {
  ExpectSameText<float>();
  ExpectSameText<double>();
}

TEST(FloatChars, ReadsWhatFromCharsReads) {
  const char* texts[] = {"20", "-4", "19.95", "1e-7", "3.4e38", "1e39", "inf", "-nan", "0x10",
                         "+1", " 1", "",      "-",    "12abc",  ".5",   "5.",  "1e",   "nan(1)"};
  for (const char* text : texts) {
    const char* end = text + std::char_traits<char>::length(text);
    float expected = -1, got = -1;
    const auto want = std::from_chars(text, end, expected);
    const auto have = platform::fallback::FromChars(text, end, got);
    EXPECT_EQ(have.ec, want.ec) << text;
    EXPECT_EQ(have.ptr - text, want.ptr - text) << text;
    if (want.ec == std::errc() && expected == expected) {
      EXPECT_EQ(got, expected) << text;
    }
  }
}

TEST(FloatChars, ReportsATooSmallBuffer) {
  char buffer[3];
  const auto result =
      platform::fallback::ToChars(buffer, buffer + 3, 19.95f, std::chars_format::fixed);
  EXPECT_EQ(result.ec, std::errc::value_too_large);
}

}  // namespace
