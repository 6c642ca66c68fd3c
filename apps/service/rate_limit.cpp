/*
 * Limits requests per key with buckets refilled by elapsed time when they are next used, without a
 * timer.
 */
#include "apps/service/rate_limit.h"

#include <algorithm>

namespace risveglio::service {

namespace {
constexpr std::size_t kForgetAbove = 100000;
}

// At 120 a minute, an empty bucket holds 60 after 30 seconds; it never exceeds 120.
double RateLimit::Refilled(const Bucket& bucket, Clock::time_point now) const {
  double minutes = std::chrono::duration<double, std::ratio<60>>(now - bucket.at).count();
  return std::min(perMinute_, bucket.left + minutes * perMinute_);
}

bool RateLimit::Take(std::string_view key, Clock::time_point now) {
  std::lock_guard lock(mutex_);
  // Dropping a full bucket loses nothing, since a new key also starts full.
  if (buckets_.size() > kForgetAbove)
    std::erase_if(buckets_,
                  [&](const auto& entry) { return Refilled(entry.second, now) >= perMinute_; });
  auto [found, added] = buckets_.try_emplace(std::string(key), Bucket{perMinute_, now});
  Bucket& bucket = found->second;
  bucket.left = Refilled(bucket, now);
  bucket.at = now;
  if (bucket.left < 1) return false;
  bucket.left -= 1;
  return true;
}

}  // namespace risveglio::service
