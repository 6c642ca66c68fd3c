// Work that may wait behind the calls (a replay): run in the order it came on a few threads
// of lower processor priority than the threads that answer, so that a read sharing a
// processor with a replay is answered first, and replays on one processor run one after the
// other instead of all finishing late together.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace risveglio::service {

class Background {
 public:
  // `threads` threads; 0 for one for each processor this process may run on.
  explicit Background(int threads = 0);
  ~Background();
  Background(const Background&) = delete;
  Background& operator=(const Background&) = delete;

  // Runs `work` on one of the threads, and returns once it is done.
  void Run(const std::function<void()>& work);

 private:
  void Serve();

  std::mutex mutex_;
  std::condition_variable queued_;
  std::deque<std::function<void()>> jobs_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace risveglio::service
