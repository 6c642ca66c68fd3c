#include "engine/local_hosts.h"

namespace engine {

void LocalGameService::SignIn(const Completion& done) {
  ++sign_in_requests_;
  signed_in_ = accept_sign_in_;
  if (done) done(signed_in_);
}

void LocalGameService::ReportProgress(std::string_view id, double progress,
                                      const Completion& done) {
  reports_.push_back({std::string(id), progress});
  if (progress >= 100.0) unlocked_.emplace(id);
  if (done) done(true);
}

void LocalGameService::ReportScore(std::int64_t score, std::string_view, const Completion& done) {
  scores_.push_back(score);
  if (score > best_score_) best_score_ = score;
  if (done) done(true);
}

void LocalVideoService::Load(std::string_view) {
  ++loads_;
  loaded_ = fill_;
}

void LocalVideoService::Show() {
  if (!loaded_) return;
  loaded_ = false;
  showing_ = true;
}

void LocalVideoService::FinishShown(bool watched, double amount) {
  if (!showing_) return;
  showing_ = false;
  if (watched)
    queued_.push_back([this, amount] {
      if (on_reward_) on_reward_(amount);
    });
  queued_.push_back([this] {
    if (on_closed_) on_closed_();
  });
}

void LocalVideoService::Deliver() {
  auto pending = std::exchange(queued_, {});
  for (auto& notify : pending) notify();
}

}  // namespace engine
