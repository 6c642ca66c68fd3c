/*
 * Redraws one line on standard error as games finish, estimating the time left from the average
 * pace so far.
 */
#include "apps/sim/progress.h"

#include <unistd.h>

#include <cstdio>
#include <string>

namespace risveglio::sim {

ProgressBar::ProgressBar()
    : start_(std::chrono::steady_clock::now()), terminal_(isatty(STDERR_FILENO) != 0) {}

ProgressBar::~ProgressBar() {
  if (shown_) std::fprintf(stderr, "\r\033[K");
}

void ProgressBar::operator()(int done, int total) {
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  // The last call skips the 0.1 s limit so the bar can end full. With 50 of 200 games done after
  // 10 s it shows 10 of 40 marks and 30 s left.
  if (!terminal_ || seconds < 1 || total <= 0 || (seconds - drawn_ < 0.1 && done < total)) return;
  drawn_ = seconds;
  constexpr int kWidth = 40;
  const int filled = kWidth * done / total;
  std::string bar(std::size_t(filled), '#');
  bar.append(std::size_t(kWidth - filled), '.');
  const double left = done > 0 ? seconds * (total - done) / done : 0;
  std::fprintf(stderr, "\r[%s] %d/%d games, %.0f s, about %.0f s left\033[K", bar.c_str(), done,
               total, seconds, left);
  std::fflush(stderr);
  shown_ = true;
}

}  // namespace risveglio::sim
