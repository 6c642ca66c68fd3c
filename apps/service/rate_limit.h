// Requests allowed per minute for each key (an address, a token): a bucket of that many that
// refills evenly over the minute. Buckets that have refilled are forgotten when the table grows.
#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace risveglio::service {

class RateLimit {
 public:
  using Clock = std::chrono::steady_clock;
  explicit RateLimit(double perMinute) : perMinute_(perMinute) {}

  // Takes one request from `key`'s bucket; false when it is empty.
  bool Take(std::string_view key, Clock::time_point now = Clock::now());

 private:
  struct Bucket {
    double left;
    Clock::time_point at;
  };
  double Refilled(const Bucket& bucket, Clock::time_point now) const;

  double perMinute_;
  std::mutex mutex_;
  std::unordered_map<std::string, Bucket> buckets_;
};

}  // namespace risveglio::service
