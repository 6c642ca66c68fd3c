// Our forms stand in for std::to_chars and std::from_chars where the standard library lacks
// them (the WebAssembly build): here they must agree with the real ones, on every class of
// number at the edges of the types, on random bit patterns and random texts, and on every
// number the game writes into a save, its journal or a change record.
#include "numbers/float_chars.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

template <class T>
using Bits = std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>;

template <class T, class... Format>
std::string Std(T value, Format... format) {
  char buffer[1024];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format...);
  return std::string(buffer, result.ptr);
}

// Without a format: the plain overload.
template <class T, class... Format>
std::string Fallback(T value, Format... format) {
  char buffer[512];
  auto result = numbers::fallback::ToChars(buffer, buffer + sizeof buffer, value, format...);
  EXPECT_EQ(result.ec, std::errc());
  return std::string(buffer, result.ptr);
}

template <class T>
void ExpectSameReading(const std::string& text) {
  T expected = -1, got = -1;
  const char* end = text.data() + text.size();
  const auto want = std::from_chars(text.data(), end, expected);
  const auto have = numbers::fallback::FromChars(text.data(), end, got);
  ASSERT_EQ(have.ec, want.ec) << text;
  ASSERT_EQ(have.ptr, want.ptr) << text;
  if (want.ec == std::errc() && expected == expected) {
    ASSERT_EQ(std::bit_cast<Bits<T>>(got), std::bit_cast<Bits<T>>(expected)) << text;
  }
}

// Written in every form as to_chars writes it, and read back as from_chars reads it.
template <class T>
void ExpectSameNumber(T value) {
  const std::string fixed = Fallback(value, std::chars_format::fixed);
  ASSERT_EQ(fixed, Std(value, std::chars_format::fixed)) << double(value);
  const std::string scientific = Fallback(value, std::chars_format::scientific);
  ASSERT_EQ(scientific, Std(value, std::chars_format::scientific)) << double(value);
  ASSERT_EQ(Fallback(value), Std(value)) << double(value);
  ExpectSameReading<T>(fixed);
  ExpectSameReading<T>(scientific);
}

template <class T>
T Read(const std::string& text) {
  T value{};
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

template <class T>
T Next(T value) {
  return std::nextafter(value, std::numeric_limits<T>::infinity());
}

// Zero, the subnormals' ends, every power of two and of ten with its neighbours, the ends of
// the whole numbers the type holds exactly, the largest; each also negative.
template <class T>
std::vector<T> EdgeValues() {
  using Limits = std::numeric_limits<T>;
  std::vector<T> values = {
      0,    19.95,        0.1,           0.3,           99.9,
      5e-5, T(123456789), Limits::max(), Limits::min(), std::nextafter(Limits::min(), T(0))};
  for (int n = 1; n <= 20; ++n) values.push_back(T(n) * Limits::denorm_min());
  auto withNeighbours = [&](T value) {
    values.insert(values.end(), {std::nextafter(value, T(0)), value, Next(value)});
  };
  for (T power = Limits::denorm_min(); std::isfinite(power); power *= 2) withNeighbours(power);
  for (int ten = Limits::min_exponent10 - 8; ten <= Limits::max_exponent10; ++ten)
    withNeighbours(Read<T>("1e" + std::to_string(ten)));
  for (int n = -3; n <= 3; ++n) values.push_back(std::ldexp(T(1), Limits::digits) + T(n));
  const std::size_t positive = values.size();
  for (std::size_t i = 0; i < positive; ++i) values.push_back(-values[i]);
  return values;
}

TEST(FloatChars, WritesAndReadsEveryClassOfNumberAsTheStandardDoes) {
  for (const float value : EdgeValues<float>()) ExpectSameNumber(value);
  for (const double value : EdgeValues<double>()) ExpectSameNumber(value);
}

TEST(FloatChars, WritesAndReadsRandomNumbersAsTheStandardDoes) {
  // Any bit pattern of a double that is a finite number.
  std::mt19937_64 random(7);
  for (int i = 0; i < 30000; ++i) {
    const auto value = std::bit_cast<double>(random());
    if (std::isfinite(value)) ExpectSameNumber(value);
  }
  // Decimals of 1 to 17 digits at every power of ten a double's quick and exact ways meet at,
  // and the doubles next to them.
  for (int i = 0; i < 30000; ++i) {
    const int digits = 1 + int(random() % 17);
    const auto whole = double(random() % std::uint64_t(std::pow(10.0, digits)));
    const double value = whole * std::pow(10.0, int(random() % 60) - 30);
    if (value <= 0 || !std::isfinite(value)) continue;
    for (const double near : {std::nextafter(value, 0.0), value, std::nextafter(value, 1e300)})
      ExpectSameNumber(near);
  }
  // A sweep of all bit patterns of a float.
  for (std::uint64_t bits = 0; bits < (std::uint64_t(1) << 32); bits += 4099) {
    const float value = std::bit_cast<float>(std::uint32_t(bits));
    if (std::isfinite(value)) ExpectSameNumber(value);
  }
}

TEST(FloatChars, WritesAndReadsTheGamesNumbersAsTheStandardDoes) {
  // The globe's and the atmosphere's angles, turn after turn, as the engine steps them.
  for (const float step : {-0.1f, -0.08f}) {
    float angle = 0;
    for (int frame = 0; frame < 40000; ++frame) {
      angle += step;
      if (angle < 0) angle = std::fmod(angle, 360.0f) + 360.0f;
      ExpectSameNumber(angle);
    }
  }
  // Colours, and the atmosphere reddening by tenths.
  for (int k = 0; k <= 255; ++k) ExpectSameNumber(float(k) / 255);
  for (float c = -3; c < 3; c += 0.1f) ExpectSameNumber(c);
  // Statistics, money and followers with cents, and whole amounts far beyond.
  for (int cents = -2000000; cents <= 2000000; cents += 7) ExpectSameNumber(float(cents) / 100);
  for (float whole = 1; std::isfinite(whole); whole *= 3) ExpectSameNumber(whole);

  // The journal's changes: one statistic's float after a press less the one before, in double.
  std::vector<float> stats;
  for (const float step : {0.1f, 0.25f, 0.5f, 1.0f, 2.5f, 5.0f, 10.0f, 50.0f, 1000.0f}) {
    float stat = 2000;
    for (int press = 0; press < 300; ++press) stats.push_back(stat -= step);
    for (int press = 0; press < 300; ++press) stats.push_back(stat += 3 * step);
  }
  for (int cents = -500000; cents <= 500000; cents += 997) stats.push_back(float(cents) / 100);
  for (std::size_t i = 0; i < stats.size(); ++i)
    for (std::size_t j = i % 499; j < stats.size(); j += 499)
      ExpectSameNumber(double(stats[i]) - double(stats[j]));
  // The history's samples in hundredths, as the journal's page reads them, up to its largest.
  for (long long cents = -2000000; cents <= 2000000; cents += 97)
    ExpectSameNumber(double(cents) / 100);
  std::mt19937_64 random(3);
  for (int i = 0; i < 5000; ++i)
    ExpectSameNumber(
        double(std::int64_t(random() % 2'000'000'000'000'000) - 1'000'000'000'000'000) / 100);
  // Days, counts and choices, the integers the journal writes as doubles.
  for (long long n = 0; n <= 1'000'000'000; n = n * 3 + 1) ExpectSameNumber(double(n));
}

// Texts just below, at and just above the point half way between two neighbours; the one
// nearer, or on the tie the even one, is read.
template <class T, class Wider>
void ExpectSameReadingAroundHalfWay(T value) {
  // Above the largest, where the next would be were the exponent wider.
  const T next = Next(value);
  const Wider above =
      std::isinf(next) ? 2 * Wider(value) - Wider(std::nextafter(value, T(0))) : Wider(next);
  const Wider half = (Wider(value) + above) / 2;
  const std::string exact = Std(half, std::chars_format::scientific, 800);
  const std::size_t e = exact.find('e');
  std::string digits = exact.substr(0, e);
  const std::string power = exact.substr(e);
  digits.erase(digits.find_last_not_of('0') + 1);
  ExpectSameReading<T>(digits + power);
  ExpectSameReading<T>(digits.substr(0, digits.size() - 1) + power);
  ExpectSameReading<T>(digits + std::string(1000, '0') + "1" + power);
}

TEST(FloatChars, ReadsHalfWayPointsAsTheStandardDoes) {
  std::mt19937_64 random(5);
  for (const float value : EdgeValues<float>())
    if (value >= 0) ExpectSameReadingAroundHalfWay<float, double>(value);
  for (const double value : EdgeValues<double>())
    if (value >= 0) ExpectSameReadingAroundHalfWay<double, long double>(value);
  for (int i = 0; i < 2000; ++i) {
    const auto single = std::bit_cast<float>(std::uint32_t(random() >> 33));
    if (std::isfinite(single)) ExpectSameReadingAroundHalfWay<float, double>(single);
    const auto pair = std::bit_cast<double>(random() >> 1);
    if (std::isfinite(pair)) ExpectSameReadingAroundHalfWay<double, long double>(pair);
  }
}

TEST(FloatChars, ReadsLongTextsAsTheStandardDoes) {
  std::mt19937_64 random(13);
  auto digits = [&](std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += char('0' + random() % 10);
    return text;
  };
  for (int i = 0; i < 3000; ++i) {
    const std::size_t count = 20 + random() % 1500;
    std::string text = digits(count);
    text.insert(random() % count, ".");
    const int first = int(random() % 700) - 360;  // around every double's power of ten
    text += "e" + std::to_string(first - int(count) / 2);
    ExpectSameReading<float>(text);
    ExpectSameReading<double>(text);
  }
  const std::string texts[] = {"0." + std::string(400, '0') + digits(30),
                               "1" + std::string(2000, '0'),
                               "1" + std::string(300, '0'),
                               "1." + std::string(2000, '0') + "1",
                               std::string(400, '0') + "1.5",
                               std::string(800, '9') + "e-800",
                               "2." + digits(1000) + "e-308",
                               "1." + digits(1000) + "e308",
                               "4." + std::string(1000, '9') + "e-324",
                               "2.4703282292062327208828439643411068618e-324",
                               "1.797693134862315807937289714053e308"};
  for (const std::string& text : texts) {
    ExpectSameReading<float>(text);
    ExpectSameReading<double>(text);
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
  const char* texts[] = {"20",       "-4",     "19.95",  "1e-7",      "3.4e38", "1e39",
                         "1e400",    "1e-400", "-1e-50", "0e999999",  "-0",     "00012.50",
                         "1.5e0003", "1e+",    "1e-",    "inf",       "-INF",   "Infinity",
                         "infin",    "-nan",   "NaN",    "nan(1_aZ)", "nan(",   "nan()",
                         "nan(a b)", "0x10",   "+1",     " 1",        "",       "-",
                         "12abc",    ".5",     "5.",     "1e",        "."};
  for (const char* text : texts) {
    ExpectSameReading<float>(text);
    ExpectSameReading<double>(text);
  }
}

TEST(FloatChars, ReportsATooSmallBuffer) {
  char buffer[3];
  const auto result =
      numbers::fallback::ToChars(buffer, buffer + 3, 19.95f, std::chars_format::fixed);
  EXPECT_EQ(result.ec, std::errc::value_too_large);
}

}  // namespace
