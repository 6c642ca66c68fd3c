// Our forms stand in for std::to_chars and std::from_chars where the standard library lacks
// them (the WebAssembly build): here they must agree with the real ones, on every float the game
// writes into a save or a change record and on a sweep of all floats.
#include "platform/float_chars.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

template <class T>
using Bits = std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>;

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

template <class T>
void ExpectSameReading(const std::string& text) {
  T expected = -1, got = -1;
  const char* end = text.data() + text.size();
  const auto want = std::from_chars(text.data(), end, expected);
  const auto have = platform::fallback::FromChars(text.data(), end, got);
  ASSERT_EQ(have.ec, want.ec) << text;
  ASSERT_EQ(have.ptr, want.ptr) << text;
  if (want.ec == std::errc()) {
    ASSERT_EQ(std::bit_cast<Bits<T>>(got), std::bit_cast<Bits<T>>(expected)) << text;
  }
}

// Written in every form as to_chars writes it, and read back as from_chars reads it.
void ExpectSameFloat(float value) {
  const std::string fixed = Fallback(value, std::chars_format::fixed);
  ASSERT_EQ(fixed, Std(value, std::chars_format::fixed)) << double(value);
  const std::string scientific = Fallback(value, std::chars_format::scientific);
  ASSERT_EQ(scientific, Std(value, std::chars_format::scientific)) << double(value);
  ASSERT_EQ(Fallback(value), Std(value)) << double(value);
  ExpectSameReading<float>(fixed);
  ExpectSameReading<float>(scientific);
}

TEST(FloatChars, WritesAndReadsTheGamesFloatsAsTheStandardDoes) {
  // The globe's and the atmosphere's angles, turn after turn, as the engine steps them.
  for (const float step : {-0.1f, -0.08f}) {
    float angle = 0;
    for (int frame = 0; frame < 40000; ++frame) {
      angle += step;
      if (angle < 0) angle = std::fmod(angle, 360.0f) + 360.0f;
      ExpectSameFloat(angle);
    }
  }
  // Colours, and the atmosphere reddening by tenths.
  for (int k = 0; k <= 255; ++k) ExpectSameFloat(float(k) / 255);
  for (float c = -3; c < 3; c += 0.1f) ExpectSameFloat(c);
  // Statistics, money and followers with cents, and whole amounts far beyond.
  for (int cents = -2000000; cents <= 2000000; cents += 7) ExpectSameFloat(float(cents) / 100);
  for (float whole = 1; std::isfinite(whole); whole *= 3) ExpectSameFloat(whole);
  // A sweep of all bit patterns of a float.
  for (std::uint64_t bits = 0; bits < (std::uint64_t(1) << 32); bits += 4099) {
    const float value = std::bit_cast<float>(std::uint32_t(bits));
    if (std::isfinite(value)) ExpectSameFloat(value);
  }
}

TEST(FloatChars, ReadsDecimalTextsAsFromCharsDoes) {
  std::mt19937_64 random(11);
  for (int i = 0; i < 200000; ++i) {
    std::string text = random() % 4 == 0 ? "-" : "";
    const int digits = 1 + int(random() % 21), point = int(random() % std::uint64_t(digits + 1));
    for (int d = 0; d < digits; ++d) {
      if (d == point && d > 0) text += '.';
      text += char('0' + random() % 10);
    }
    if (random() % 2) text += "e" + std::to_string(int(random() % 90) - 45);
    ExpectSameReading<float>(text);
    ExpectSameReading<double>(text);
  }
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
