/*
 * Forwards the rules' achievement keys and day counts to the host's game service. The static entry
 * points work through the registered instance and do nothing while there is none. Identifiers come
 * from achievements_, and each request's result is dropped.
 */
#include "services/achievement_management.h"

#include "core/testimone.h"
#include "platform/host.h"
#include "services/tabella_achievements.h"

namespace risveglio {

void AchievementManagement::Start() {
  host().games.Activate();
}

const platform::GameService::Completion& AchievementManagement::Ignora() {
  if (!ignora_) ignora_ = [](bool) {};
  return ignora_;
}

void AchievementManagement::CheckAchievement(std::string_view achiev) {
  AchievementManagement* self = instance;
  if (self == nullptr) return;
  for (const VoceAchievement& voce : kAchievements) {
    if (voce.chiave != achiev) continue;
    // The row's place in kAchievements is its number, so the third row gives 2; it is noted
    // whether or not the player is signed in.
    if (Testimone* testimone = Testimone::instance)
      testimone->Traguardo(std::size_t(&voce - kAchievements));
    self->host().games.ReportProgress(self->achievements_.Identificativo(voce.costante), 100.0,
                                      self->Ignora());
    return;
  }
}

void AchievementManagement::AddScore(int giorni) {
  AchievementManagement* self = instance;
  if (self == nullptr) return;
  platform::GameService& games = self->host().games;
  // Signed out, this count is not queued: a later call has to send it.
  if (!games.SignedIn()) {
    self->Login();
    return;
  }
  games.ReportScore(std::int64_t(giorni), self->achievements_.Leaderboard(), self->Ignora());
}

void AchievementManagement::Login() {
  host().games.SignIn(Ignora());
}

void AchievementManagement::ShowAchievement() {
  host().games.ShowAchievements();
}

void AchievementManagement::ShowLeaderBoard() {
  if (host().games.SignedIn())
    host().games.ShowLeaderboards();
  else
    Login();
}

}  // namespace risveglio
