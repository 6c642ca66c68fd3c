/*
 * Checks the per-key bucket with time points passed in by hand, so an hour of refilling needs no
 * waiting.
 */
#include "apps/service/rate_limit.h"

#include <gtest/gtest.h>

namespace risveglio::service {
namespace {

TEST(RateLimit, AKeysBucketEmptiesAndRefillsOverTheMinute) {
  RateLimit limit(3);
  RateLimit::Clock::time_point start{};
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(limit.Take("a", start));
  EXPECT_FALSE(limit.Take("a", start));
  EXPECT_TRUE(limit.Take("b", start)) << "each key has its own bucket";
  // Three a minute is one every 20 seconds: nothing yet at 19, one at 21.
  EXPECT_FALSE(limit.Take("a", start + std::chrono::seconds(19)));
  EXPECT_TRUE(limit.Take("a", start + std::chrono::seconds(21)));
  EXPECT_FALSE(limit.Take("a", start + std::chrono::seconds(21)));
  // An idle hour gives back 3, not 180.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(limit.Take("a", start + std::chrono::hours(1)));
  EXPECT_FALSE(limit.Take("a", start + std::chrono::hours(1))) << "a bucket holds one minute";
}

}  // namespace
}  // namespace risveglio::service
