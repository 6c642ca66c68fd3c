// A progress bar on standard error, for runs that last more than a second; shown only when
// standard error is a terminal, and wiped when the run ends.
#pragma once

#include <chrono>

namespace risveglio::sim {

class ProgressBar {
 public:
  ProgressBar();
  ~ProgressBar();
  void operator()(int done, int total);

 private:
  std::chrono::steady_clock::time_point start_;
  double drawn_ = 0;  // seconds into the run when the bar was last drawn
  bool terminal_;
  bool shown_ = false;
};

}  // namespace risveglio::sim
