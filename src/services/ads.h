// Ads: the rewarded videos. A video control shows a video when one is loaded; when the player
// has watched enough, the service's reward notification pays the reward of the kind asked for
// (Eventi::CacciaISoldi), and when the video closes the next one is requested. The decisions
// that earn money, followers or a sponsor play an advertising panel and pay the same at once.
#pragma once

#include <string>
#include <string_view>

#include "platform/component.h"
#include "platform/video_service.h"
#include "platform/widgets.h"

namespace risveglio {

class Ads : public platform::Component, public platform::Registered<Ads> {
 public:
  // The service's identifiers for this game, settings of the deployment.
  Ads(std::string applicationId, std::string rewardedVideoUnitId)
      : applicationId_(std::move(applicationId)), unitId_(std::move(rewardedVideoUnitId)) {}
  ~Ads() override;

  platform::VideoService* rewardedVideo = nullptr;
  int rewardAdmount = 0;  // the amount of the last reward notification
  std::string
      richiesta;  // the reward kind of the video shown last: "soldi", "followers", "sponsor"
  // The advertising panels, each played by the trigger "Via".
  platform::Animator *PubblicitaLavoro = nullptr, *PubblicitaFollowers = nullptr,
                     *PubblicitaSponsor = nullptr;

  // The instance is set when the scene starts, not when it wakes.
  void Start() override;
  void Describe(platform::Fields& fields) override;

  // Shows the loaded video, if there is one, for the reward of `valuta`.
  void ShowRewardVideo(std::string_view valuta);
  void RequestRewardVideo();
  void HandleRewardBasedVideoReward(double amount);
  void HandleRewardBasedVideoClosed();

  // The decisions DELAV, DEPOS and DESPO.
  void TrovaLavoro(std::string_view valuta);
  void OttieniFollowers(std::string_view valuta);
  void AumentaSponsor(std::string_view valuta);

 private:
  static void Paga(platform::Animator* pubblicita, std::string_view valuta);

  std::string applicationId_, unitId_;
};

}  // namespace risveglio
