// The device's present date and the date texts the game writes.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

using Date = std::chrono::sys_days;

class DateSource {
 public:
  virtual ~DateSource() = default;
  virtual Date Today() const = 0;
};

inline int YearOf(Date date) {
  return int(std::chrono::year_month_day(date).year());
}

namespace detail {
inline void PutDigits(std::string& out, unsigned value, int width) {
  char digits[8];
  for (int i = width - 1; i >= 0; --i, value /= 10) digits[i] = char('0' + value % 10);
  out.append(digits, width);
}
// A year in four digits, or five past 9999 (never cut to its last four).
inline void PutYear(std::string& out, std::chrono::year year) {
  const int value = int(year);
  PutDigits(out, unsigned(value), value > 9999 ? 5 : 4);
}
}  // namespace detail

// "dd/MM/yyyy", the form every label shows.
inline std::string FormatLabelDate(Date date) {
  const std::chrono::year_month_day ymd(date);
  std::string out;
  detail::PutDigits(out, unsigned(ymd.day()), 2);
  out += '/';
  detail::PutDigits(out, unsigned(ymd.month()), 2);
  out += '/';
  detail::PutYear(out, ymd.year());
  return out;
}

// The short date text the save and the next-decision field hold: ISO "yyyy-MM-dd", the same in
// every locale, so it is written and parsed by one rule. A year past 9999 takes a fifth digit.
inline std::string FormatShortDate(Date date) {
  const std::chrono::year_month_day ymd(date);
  std::string out;
  detail::PutYear(out, ymd.year());
  out += '-';
  detail::PutDigits(out, unsigned(ymd.month()), 2);
  out += '-';
  detail::PutDigits(out, unsigned(ymd.day()), 2);
  return out;
}

inline std::optional<Date> ParseShortDate(std::string_view text) {
  const std::size_t digits = text.size() - 6;  // of the year: four, or five past 9999
  if ((text.size() != 10 && text.size() != 11) || text[digits] != '-' || text[digits + 3] != '-')
    return std::nullopt;
  if (digits == 5 && text[0] == '0') return std::nullopt;
  auto number = [&](std::size_t from, std::size_t count) -> int {
    int value = 0;
    for (std::size_t i = from; i < from + count; ++i) {
      if (text[i] < '0' || text[i] > '9') return -1;
      value = value * 10 + (text[i] - '0');
    }
    return value;
  };
  const int y = number(0, digits), m = number(digits + 1, 2), d = number(digits + 4, 2);
  if (y < 0 || m < 0 || d < 0 || y > int(std::chrono::year::max())) return std::nullopt;
  const std::chrono::year_month_day ymd{std::chrono::year(y), std::chrono::month(unsigned(m)),
                                        std::chrono::day(unsigned(d))};
  if (!ymd.ok()) return std::nullopt;
  return Date(ymd);
}

}  // namespace platform
