// The phone platform's online game service: sign-in, achievements, leaderboards.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace platform {

class GameService {
 public:
  using Completion = std::function<void(bool success)>;
  virtual ~GameService() = default;
  // Builds a default client configuration, initialises the client and makes it the provider.
  virtual void Activate() = 0;
  virtual bool SignedIn() const = 0;
  virtual void SignIn(const Completion& done) = 0;
  virtual void ReportProgress(std::string_view achievementId, double progress,
                              const Completion& done) = 0;
  virtual void ReportScore(std::int64_t score, std::string_view leaderboardId,
                           const Completion& done) = 0;
  virtual void ShowAchievements() = 0;
  virtual void ShowLeaderboards() = 0;
};

}  // namespace platform
