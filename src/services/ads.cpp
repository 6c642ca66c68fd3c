/*
 * Loads and shows rewarded videos and pays their rewards. Start has to run first, as it sets
 * rewardedVideo, without which showing and requesting do nothing. The field richiesta links a
 * shown video to its later reward notification. The decision methods need no video and pay through
 * Paga.
 */
#include "services/ads.h"

#include <algorithm>
#include <climits>

#include "core/eventi.h"
#include "core/testimone.h"
#include "platform/fields.h"
#include "platform/host.h"

namespace risveglio {

// The service outlives the scene: a notification after the scene is gone must find no handler.
Ads::~Ads() {
  // Null until Start, so an Ads that never started has no handlers to clear.
  if (rewardedVideo == nullptr) return;
  rewardedVideo->OnReward({});
  rewardedVideo->OnClosed({});
}

void Ads::Start() {
  Register();
  platform::VideoService& service = host().videos;
  service.Initialize(applicationId_);
  rewardedVideo = &service;
  RequestRewardVideo();
  service.OnReward([this](double amount) { HandleRewardBasedVideoReward(amount); });
  service.OnClosed([this] { HandleRewardBasedVideoClosed(); });
}

void Ads::ShowRewardVideo(std::string_view valuta) {
  if (rewardedVideo == nullptr || !rewardedVideo->IsLoaded()) return;
  // Stored before Show because the reward notification brings an amount but not the kind.
  richiesta = valuta;
  rewardedVideo->Show();
}

void Ads::RequestRewardVideo() {
  if (rewardedVideo) rewardedVideo->Load(unitId_);
}

void Ads::HandleRewardBasedVideoReward(double amount) {
  // The whole part, kept in range: the amount comes from outside the game.
  rewardAdmount = int(std::clamp(amount, double(INT_MIN), double(INT_MAX)));
  Eventi* ev = Eventi::instance;
  if (ev == nullptr) return;
  // Told before the payment, while the statistics still hold their old values. The payment follows
  // the kind, not the amount: "soldi" with sponsor at 3 adds 2000 + 100 * 3 = 2300.
  if (Testimone* testimone = Testimone::instance) testimone->Video(*ev, richiesta);
  ev->CacciaISoldi(richiesta);
}

void Ads::HandleRewardBasedVideoClosed() {
  RequestRewardVideo();
}

void Ads::TrovaLavoro(std::string_view valuta) {
  Paga(PubblicitaLavoro, valuta);
}
void Ads::OttieniFollowers(std::string_view valuta) {
  Paga(PubblicitaFollowers, valuta);
}
void Ads::AumentaSponsor(std::string_view valuta) {
  Paga(PubblicitaSponsor, valuta);
}

void Ads::Paga(platform::Animator* pubblicita, std::string_view valuta) {
  if (pubblicita) pubblicita->SetTrigger("Via");
  if (Eventi::instance) Eventi::instance->CacciaISoldi(valuta);
}

void Ads::Describe(platform::Fields& fields) {
  fields.Add("rewardAdmount", rewardAdmount);
  fields.Add("richiesta", richiesta);
}

}  // namespace risveglio
