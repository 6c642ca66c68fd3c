#include "apps/service/background.h"

#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <future>

namespace risveglio::service {

namespace {

// Below the answering threads' 0; a thread's priority is its own on Linux, and the threads it
// starts (a replay runs on one) take it over.
constexpr int kNice = 10;

int Processors() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) != 0) return 1;
  return std::max(1, CPU_COUNT(&set));
}

}  // namespace

Background::Background(int threads) {
  if (threads <= 0) threads = Processors();
  for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { Serve(); });
}

Background::~Background() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  queued_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

void Background::Run(const std::function<void()>& work) {
  std::packaged_task<void()> task(work);
  std::future<void> done = task.get_future();
  {
    std::lock_guard lock(mutex_);
    jobs_.emplace_back([&task] { task(); });
  }
  queued_.notify_one();
  done.get();
}

void Background::Serve() {
  setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kNice);
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(mutex_);
      queued_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
      if (jobs_.empty()) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    job();
  }
}

}  // namespace risveglio::service
