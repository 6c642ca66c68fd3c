// The service's benchmarks: what they share.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace risveglio::service::bench {

inline std::int64_t NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Durations of calls; the median, the 99th percentile and the longest in milliseconds.
class Timings {
 public:
  template <typename Call>
  void Time(Call&& call) {
    auto start = std::chrono::steady_clock::now();
    call();
    Add(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
  }
  void Add(double ms) { samples_.push_back(ms); }
  void Merge(const Timings& other) {
    samples_.insert(samples_.end(), other.samples_.begin(), other.samples_.end());
  }
  std::size_t Count() const { return samples_.size(); }
  double Percentile(double p) {
    if (samples_.empty()) return 0;
    std::sort(samples_.begin(), samples_.end());
    return samples_[std::min(samples_.size() - 1, std::size_t(p * double(samples_.size())))];
  }
  std::string Summary() {
    char text[96];
    std::snprintf(text, sizeof text, "median %.3f ms p99 %.3f ms max %.3f ms", Percentile(0.5),
                  Percentile(0.99), Percentile(1));
    return text;
  }

 private:
  std::vector<double> samples_;
};

int Boards(std::int64_t entries);
int Load(const std::string& host, int port, const std::string& recordsFile, int seconds,
         int connections, int resultsPer100, double rate, const std::string& acceptedFile);
// Sends each accepted record again: every one must be answered as the first time.
int Resend(const std::string& host, int port, const std::string& recordsFile,
           const std::string& acceptedFile);
// What a database holds after a load: its results, and whether every board's counts agree
// with its entries (nothing counted twice).
int Check(const std::string& database);
int WithPostgres(const std::vector<std::string>& command);

}  // namespace risveglio::service::bench
