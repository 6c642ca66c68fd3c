// AchievementManagement: the one component that talks to the online game service.
#pragma once

#include <string_view>

#include "core/traguardi.h"
#include "platform/component.h"
#include "platform/game_service.h"
#include "services/achievements.h"

namespace risveglio {

class AchievementManagement : public platform::Component,
                              public platform::Registered<AchievementManagement>,
                              public Traguardi {
 public:
  // The component's own registration; the rules reach it as their Traguardi.
  using Registered<AchievementManagement>::instance;

  explicit AchievementManagement(Achievements achievements) : achievements_(achievements) {}

  void Awake() override {
    Registered<AchievementManagement>::Register();
    Registered<Traguardi>::Register();
  }
  void Start() override;

  // Unlocks the entry of a known key; any other key does nothing.
  static void CheckAchievement(std::string_view achiev);
  // Sends the days played to the leaderboard, or asks for a sign-in first.
  static void AddScore(int giorni);
  void Sblocca(std::string_view chiave) override { CheckAchievement(chiave); }
  void InviaGiorni(int giorni) override { AddScore(giorni); }
  void Login();
  void ShowAchievement();
  void ShowLeaderBoard();

  const Achievements& achievements() const { return achievements_; }

 private:
  // Made once, on first use, and reused: the results are not needed.
  const platform::GameService::Completion& Ignora();

  Achievements achievements_;
  platform::GameService::Completion ignora_;
};

}  // namespace risveglio
