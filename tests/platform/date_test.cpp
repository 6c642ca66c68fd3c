// The date texts: what is written reads back the same, and a year past 9999 is never cut to
// its last four digits.
#include <gtest/gtest.h>

#include "platform/date.h"

namespace platform {
namespace {

using namespace std::chrono;

TEST(Date, TextsReadBackTheSameOnEitherSideOfTheYear10000) {
  const struct {
    Date date;
    const char* shortText;
    const char* label;
  } cases[] = {
      {sys_days(year(2026) / March / 31), "2026-03-31", "31/03/2026"},
      {sys_days(year(9999) / December / 31), "9999-12-31", "31/12/9999"},
      {sys_days(year(9999) / December / 31) + days(1), "10000-01-01", "01/01/10000"},
      {sys_days(year(31000) / July / 4), "31000-07-04", "04/07/31000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatShortDate(c.date), c.shortText);
    EXPECT_EQ(FormatLabelDate(c.date), c.label);
    EXPECT_EQ(ParseShortDate(c.shortText), c.date) << c.shortText;
  }
  for (const char* wrong :
       {"0000-13-01", "02026-01-01", "99999-01-01", "2026-1-011", "2026/01/01", "", "1-01-01"})
    EXPECT_EQ(ParseShortDate(wrong), std::nullopt) << wrong;
}

}  // namespace
}  // namespace platform
