/*
 * Adds the achievements and video components, hands them their settings and ties the screen's
 * controls to them. The bindings hold references to the components, so these must last as long as
 * the controls can be pressed. The order of adding is also the order of starting: achievements
 * first, then videos.
 */
#include <string>

#include "game/gioco_pianeta.h"
#include "services/achievement_management.h"
#include "services/ads.h"
#include "services/impostazioni.h"

namespace risveglio {

namespace {

using engine::NodeKind;

// An advertising panel of the screen, played by its animation.
platform::Animator* Pubblicita(engine::Scene& scene, const std::string& nome) {
  // The node is not returned: Ads gets only the animator, which carries the panel's name with
  // ".animator" added.
  scene.Add(nome, NodeKind::kObject);
  return &scene.AddAnimator(nome + ".animator");
}

}  // namespace

void CostruisciServizi(engine::Scene& scene) {
  auto& achievements = scene.AddComponent<AchievementManagement>(
      "AchievementManagement", Achievements::FromSettings(distribuzione::kAchievements));
  scene.Bind("AchievementManagement.ShowAchievement",
             [&achievements](std::string_view) { achievements.ShowAchievement(); });
  scene.Bind("AchievementManagement.ShowLeaderBoard",
             [&achievements](std::string_view) { achievements.ShowLeaderBoard(); });

  const Impostazioni& video = distribuzione::kAds;
  // Both ids are looked up by key and passed on as strings.
  auto& ads = scene.AddComponent<Ads>("Ads", std::string(video.Valore("application_id")),
                                      std::string(video.Valore("rewarded_video_unit_id")));
  ads.PubblicitaLavoro = Pubblicita(scene, "Ads.PubblicitaLavoro");
  ads.PubblicitaFollowers = Pubblicita(scene, "Ads.PubblicitaFollowers");
  ads.PubblicitaSponsor = Pubblicita(scene, "Ads.PubblicitaSponsor");
  // The video controls pass their reward kind: "soldi", "followers" or "sponsor".
  scene.Bind("Ads.ShowRewardVideo",
             [&ads](std::string_view valuta) { ads.ShowRewardVideo(valuta); });
}

}  // namespace risveglio
