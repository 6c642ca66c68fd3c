/*
 * Answers the game's service calls on the spot from memory. Each request is first passed to
 * Recorded, then changes the state that the accessors show. Game service completions run before
 * the call returns, while FinishShown queues its video notifications for delivery between two
 * frames.
 */
#include "engine/local_hosts.h"

#include <charconv>

#include "engine/game.h"

namespace engine {

namespace {
// The service's own keys: the unlocked entries one per line, the best score as decimal text
// (a score is 64-bit, a stored int is not).
constexpr std::string_view kUnlocked = "unlocked", kBestScore = "best score";
}  // namespace

LocalGameService::LocalGameService(platform::SettingsStore& store) : store_(&store) {
  const std::string unlocked = store.GetString(kUnlocked, {});
  for (std::string_view rest = unlocked; !rest.empty();) {
    const auto end = rest.find('\n');
    // Empty lines are skipped. "a\nb\n" gives a and b, and a last line without a newline counts
    // too.
    if (end != 0) unlocked_.emplace(rest.substr(0, end));
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
  }
  const std::string best = store.GetString(kBestScore, "0");
  // Text that is not a number leaves the best score at 0.
  std::from_chars(best.data(), best.data() + best.size(), best_score_);
}

void LocalGameService::Keep() {
  if (store_ == nullptr) return;
  std::string unlocked;
  for (const std::string& id : unlocked_) unlocked += id + '\n';
  store_->SetString(kUnlocked, unlocked);
  store_->SetString(kBestScore, std::to_string(best_score_));
  store_->Save();
}

void LocalGameService::Recorded(std::string_view call, std::string_view id, ServiceCall details) {
  if (calls_ == nullptr) return;
  details.service = "game";
  details.call = call;
  details.id = id;
  calls_->Add(std::move(details));
}

void LocalGameService::Activate() {
  Recorded("activate");
  activated_ = true;
}

void LocalGameService::ShowAchievements() {
  Recorded("showAchievements");
  ++achievement_screens_;
}

void LocalGameService::ShowLeaderboards() {
  Recorded("showLeaderboards");
  ++leaderboard_screens_;
}

void LocalGameService::SignIn(const Completion& done) {
  Recorded("signIn");
  ++sign_in_requests_;
  // Set before the completion runs, so a handler that asks SignedIn gets the new answer. A refusal
  // also ends an earlier sign-in.
  signed_in_ = accept_sign_in_;
  if (done) done(signed_in_);
}

void LocalGameService::ReportProgress(std::string_view id, double progress,
                                      const Completion& done) {
  Recorded("unlock", id, {.progress = progress});
  if (keep_history_) reports_.push_back({std::string(id), progress});
  // The id is added only at 100 or more, and the store is saved only the first time, however often
  // the same unlock is reported.
  if (progress >= 100.0 && unlocked_.emplace(id).second) Keep();
  if (done) done(true);
}

void LocalGameService::ReportScore(std::int64_t score, std::string_view board,
                                   const Completion& done) {
  Recorded("score", board, {.score = score});
  if (keep_history_) scores_.push_back(score);
  leaderboard_.assign(board);
  // Only a new best is saved, as an ended game sends its score every frame. The best starts at 0,
  // so a score of 0 or less never replaces it.
  if (score > best_score_) {
    best_score_ = score;
    Keep();
  }
  if (done) done(true);
}

void LocalVideoService::Recorded(std::string_view call, std::string_view id) {
  if (calls_ != nullptr) calls_->Add({.service = "video", .call = call, .id = std::string(id)});
}

void LocalVideoService::Initialize(std::string_view applicationId) {
  Recorded("initialize", applicationId);
  application_id_ = applicationId;
}

void LocalVideoService::Load(std::string_view unitId) {
  Recorded("load", unitId);
  ++loads_;
  unit_id_.assign(unitId);
  // The outcome replaces the earlier one: a load that finds nothing also drops a video that was
  // ready.
  loaded_ = fill_;
}

void LocalVideoService::Show() {
  Recorded("show");
  if (!loaded_) return;
  // A loaded video is used up by showing it; another needs a new Load.
  loaded_ = false;
  showing_ = true;
}

void LocalVideoService::FinishShown(bool watched, double amount) {
  if (!showing_) return;
  // Cleared at once, so finishing the same video twice queues nothing more. The reward is queued
  // ahead of the close, and the game hears them in that order.
  showing_ = false;
  if (watched) Queue([this, amount] { NotifyReward(amount); });
  Queue([this] { NotifyClosed(); });
}

void LocalVideoService::Queue(std::function<void()> notification) {
  queued_.push_back(std::move(notification));
  // Only the first of a batch asks for a delivery, since DeliverQueued takes the whole queue: a
  // reward and a close share one step.
  if (queued_.size() == 1 && game_ != nullptr) game_->BetweenFrames([this] { DeliverQueued(); });
}

void LocalVideoService::NotifyReward(double amount) {
  if (notices_) notices_->Rewarded(amount);
  if (on_reward_) on_reward_(amount);
}

void LocalVideoService::NotifyClosed() {
  if (notices_) notices_->Closed();
  // Cleared before the game's handler runs, so if that handler shows another video, its showing_
  // is not wiped.
  showing_ = false;
  if (on_closed_) on_closed_();
}

void LocalVideoService::FailLoad() {
  if (notices_) notices_->Failed();
  loaded_ = false;
}

void LocalVideoService::DeliverQueued() {
  // Taken out first: a notification queued by a handler starts a new batch, delivered after the
  // next frame's tick.
  auto pending = std::exchange(queued_, {});
  for (auto& notify : pending) notify();
}

}  // namespace engine
