// In-memory stand-ins for the device's date, the diagnostic log and the two online services.
// They keep what they were asked so tests, the console and the simulator can read it back.
// They do not talk to any network; the game service keeps its unlocks and best score only in
// memory unless given a store of its own (never the save's), and the video service "plays" a
// video when told to finish it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/application.h"
#include "platform/date.h"
#include "platform/game_service.h"
#include "platform/settings_store.h"
#include "platform/video_service.h"

namespace engine {

class Game;

class FixedDate : public platform::DateSource {
 public:
  explicit FixedDate(platform::Date today) : today_(today) {}
  platform::Date Today() const override { return today_; }
  void Set(platform::Date today) { today_ = today; }

 private:
  platform::Date today_;
};

class MemoryLog : public platform::DiagnosticLog {
 public:
  void Write(std::string_view line) override { lines_.emplace_back(line); }
  std::vector<std::string> Take() { return std::exchange(lines_, {}); }

 private:
  std::vector<std::string> lines_;
};

// One call the game made to an online service, as tools read it back.
struct ServiceCall {
  std::string_view service = {};  // "game" or "video"
  std::string_view call = {};
  std::string id = {};                     // the identifier sent, empty when the call sends none
  std::optional<double> progress = {};     // unlock
  std::optional<std::int64_t> score = {};  // score
};

// The calls made to both services, in the order they were made.
class ServiceCalls {
 public:
  void Add(ServiceCall call) { calls_.push_back(std::move(call)); }
  std::vector<ServiceCall> Take() { return std::exchange(calls_, {}); }

 private:
  std::vector<ServiceCall> calls_;
};

class LocalGameService : public platform::GameService {
 public:
  struct Report {
    std::string id;
    double progress;
  };
  LocalGameService() = default;
  // Reads back what an earlier run was sent and keeps what this one is sent, so the host can
  // show the player the achievements unlocked and the best score.
  explicit LocalGameService(platform::SettingsStore& store);

  void Activate() override;
  bool SignedIn() const override { return signed_in_; }
  void SignIn(const Completion& done) override;
  void ReportProgress(std::string_view id, double progress, const Completion& done) override;
  void ReportScore(std::int64_t score, std::string_view board, const Completion& done) override;
  void ShowAchievements() override;
  void ShowLeaderboards() override;

  // Every call from now on is also written to `calls` (none with nullptr), which must outlive
  // this service.
  void RecordCalls(ServiceCalls* calls) { calls_ = calls; }

  // Whether every report and score sent is kept for tools to read back (the default). A host
  // that shows only the unlocks and the best score turns it off: an ended game is sent its
  // score every frame, so the list would grow for as long as the page stays open.
  void KeepHistory(bool keep) { keep_history_ = keep; }
  // Whether a sign-in succeeds; the player can refuse it.
  void SetAcceptSignIn(bool accept) { accept_sign_in_ = accept; }
  bool activated() const { return activated_; }
  int signInRequests() const { return sign_in_requests_; }
  int achievementScreens() const { return achievement_screens_; }
  int leaderboardScreens() const { return leaderboard_screens_; }
  const std::vector<Report>& reports() const { return reports_; }
  const std::vector<std::int64_t>& scores() const { return scores_; }
  const std::set<std::string>& unlocked() const { return unlocked_; }
  std::int64_t bestScore() const { return best_score_; }
  // The leaderboard of the last score sent.
  const std::string& leaderboard() const { return leaderboard_; }

 private:
  void Keep();
  // The id is copied only when the calls are kept: a score goes out every frame of an ended game.
  void Recorded(std::string_view call, std::string_view id = {}, ServiceCall details = {});

  platform::SettingsStore* store_ = nullptr;
  ServiceCalls* calls_ = nullptr;
  bool activated_ = false;
  bool signed_in_ = false;
  bool accept_sign_in_ = true;
  bool keep_history_ = true;
  int sign_in_requests_ = 0;
  int achievement_screens_ = 0;
  int leaderboard_screens_ = 0;
  std::vector<Report> reports_;
  std::vector<std::int64_t> scores_;
  std::set<std::string> unlocked_;
  std::int64_t best_score_ = 0;
  std::string leaderboard_;
};

// Told of each notification the video service hands the game, before the game hears it.
class VideoNotices {
 public:
  virtual void Rewarded(double amount) = 0;
  virtual void Closed() = 0;
  virtual void Failed() = 0;

 protected:
  ~VideoNotices() = default;
};

// Notifications are queued and handed over between two frames of the game they are delivered
// through.
class LocalVideoService : public platform::VideoService {
 public:
  // The game whose frames the notifications wait for; it must outlive this service.
  void DeliverThrough(Game& game) { game_ = &game; }
  void Initialize(std::string_view applicationId) override;
  void Load(std::string_view unitId) override;
  bool IsLoaded() const override { return loaded_; }
  void Show() override;
  void OnReward(std::function<void(double)> handler) override { on_reward_ = std::move(handler); }
  void OnClosed(std::function<void()> handler) override { on_closed_ = std::move(handler); }

  // Every call from now on is also written to `calls` (none with nullptr), which must outlive
  // this service.
  void RecordCalls(ServiceCalls* calls) { calls_ = calls; }
  // The player watches the shown video to its end (reward, then close) or closes it early.
  void FinishShown(bool watched, double amount = 1);
  // One notification handed to the game at once, as the service does between two frames.
  void NotifyReward(double amount = 1);
  void NotifyClosed();
  // The video loaded, or the load under way, fails: none is ready until the next load.
  void FailLoad();
  // Every notification from now on is also told to `notices`, which must outlive this service.
  void Notify(VideoNotices& notices) { notices_ = &notices; }
  // Whether the next load finds a video (no network: tests decide).
  void SetFill(bool fill) { fill_ = fill; }
  bool showing() const { return showing_; }
  int loads() const { return loads_; }
  const std::string& applicationId() const { return application_id_; }
  // The unit of the last load.
  const std::string& unitId() const { return unit_id_; }

 private:
  void Recorded(std::string_view call, std::string_view id = {});
  void Queue(std::function<void()> notification);
  void DeliverQueued();

  ServiceCalls* calls_ = nullptr;
  Game* game_ = nullptr;
  VideoNotices* notices_ = nullptr;
  std::string application_id_;
  std::string unit_id_;
  bool fill_ = true;
  bool loaded_ = false;
  bool showing_ = false;
  int loads_ = 0;
  std::vector<std::function<void()>> queued_;
  std::function<void(double)> on_reward_;
  std::function<void()> on_closed_;
};

}  // namespace engine
