/*
 * Follows a rewarded video from request to payment in a locally run game. ShowRewardVideo, called
 * directly or through its control, records the wanted kind and shows the loaded video; FinishShown
 * on the local video service ends it, and the next frame delivers the notification that pays the
 * matching statistic of Eventi. Closing a video also asks for another, so some tests read the load
 * count beside the balances. The game scene must be loaded first, because the fixture reaches Ads
 * and Eventi through instance pointers.
 */
#include "services/ads.h"

#include <gtest/gtest.h>

#include <string>

#include "core/eventi.h"
#include "game/partita_locale.h"
#include "services/impostazioni.h"

namespace risveglio {
namespace {

class AdsTest : public ::testing::Test {
 protected:
  // Must run before ev(), ads() or Nodo(), which dereference without a check. The press comes
  // second because it needs the controls of the loaded scene.
  void Carica() {
    p.Load(1);
    p.Press("Eventi.PausaStart");
  }
  // Looked up afresh at each call, since a scene load can change the instance; do not keep the
  // reference across p.Load.
  Eventi& ev() { return *Eventi::instance; }
  Ads& ads() { return *Ads::instance; }
  engine::LocalVideoService& video() { return p.videos(); }
  engine::Node& Nodo(std::string_view nome) { return *p.scene()->FindNode(nome); }
  // Watches the shown video to its end; the service's notifications arrive between frames.
  void Guarda(double importo = 10) {
    video().FinishShown(true, importo);
    p.Frames(1);
  }

  PartitaLocale p;
};

TEST_F(AdsTest, StartInitialisesTheServiceWithTheDeploymentSettingsAndAsksForAVideo) {
  Carica();
  const Impostazioni& impostazioni = distribuzione::kAds;
  // Checked first because two empty identifiers would compare equal below and prove nothing.
  ASSERT_FALSE(impostazioni.Valore("application_id").empty());
  ASSERT_FALSE(impostazioni.Valore("rewarded_video_unit_id").empty());
  EXPECT_EQ(video().applicationId(), impostazioni.Valore("application_id"));
  EXPECT_EQ(video().unitId(), impostazioni.Valore("rewarded_video_unit_id"));
  EXPECT_EQ(video().loads(), 1);
  EXPECT_EQ(Ads::instance, &ads());
}

struct Premio {
  float sponsor;
  const char* valuta;
  float Eventi::*statistica;
  float aumento;
  const char* popup;
};

TEST_F(AdsTest, TheRewardGrowsWithTheSponsors) {
  // The rows follow 2000 + 100 per sponsor for money and 500 + 10 per sponsor for followers: 2.5
  // sponsors give 2000 + 250 = 2250. A sponsor reward stays 1, even at 40.
  const Premio premi[] = {
      {0, "soldi", &Eventi::denaro, 2000, "Denaro + 2000"},
      {12, "soldi", &Eventi::denaro, 3200, "Denaro + 3200"},
      {3, "soldi", &Eventi::denaro, 2300, "Denaro + 2300"},
      {2.5f, "soldi", &Eventi::denaro, 2250, "Denaro + 2250"},
      {5, "followers", &Eventi::followers, 550, "Followers + 550"},
      {0, "followers", &Eventi::followers, 500, "Followers + 500"},
      {0, "sponsor", &Eventi::sponsor, 1, "Sponsor + 1"},
      {40, "sponsor", &Eventi::sponsor, 1, "Sponsor + 1"},
  };
  for (const Premio& premio : premi) {
    SCOPED_TRACE(std::string(premio.valuta) + " with sponsor " + std::to_string(premio.sponsor));
    Carica();
    ev().sponsor = premio.sponsor;
    // Read after the sponsors are set, because in the sponsor rows both are the same field: 40
    // must become 41.
    const float prima = ev().*premio.statistica;
    ads().ShowRewardVideo(premio.valuta);
    Guarda();
    EXPECT_EQ(ev().*premio.statistica, prima + premio.aumento);
    EXPECT_EQ(ev().Information, premio.popup);
    EXPECT_EQ(ev().Positivation, 3);
  }
}

TEST_F(AdsTest, TheRewardReachesTheStatPanel) {
  Carica();
  ev().sponsor = 5;
  ads().ShowRewardVideo("soldi");
  Guarda();
  EXPECT_EQ(Nodo("GameManager.denaro").text(), "4500");
  ads().ShowRewardVideo("followers");
  Guarda();
  EXPECT_EQ(Nodo("GameManager.followers").value(), 550);
  // Comes last because it raises the sponsors from 5 to 6, which would lift the money and
  // followers payouts to 2600 and 560.
  ads().ShowRewardVideo("sponsor");
  Guarda();
  EXPECT_EQ(Nodo("GameManager.sponsor").value(), 6);
}

// A sponsor reward may pass 100 for a moment: the next bounds check brings it back.
TEST_F(AdsTest, TheBoundsKeepTheSponsorsAtMostAHundred) {
  Carica();
  ev().sponsor = 100;
  ev().CacciaISoldi("sponsor");
  EXPECT_EQ(ev().sponsor, 101);
  ev().LimiteInt();
  EXPECT_EQ(ev().sponsor, 100);
}

TEST_F(AdsTest, WatchingAVideoPaysBetweenFramesAndAsksForTheNext) {
  Carica();
  ASSERT_TRUE(p.Press("Ads.ShowRewardVideo", "soldi"));
  EXPECT_TRUE(video().showing());
  EXPECT_EQ(ads().richiesta, "soldi");
  video().FinishShown(true, 7.9);
  EXPECT_EQ(ev().denaro, 2000);  // not before the frame ends
  p.Frames(1);
  EXPECT_EQ(ev().denaro, 4000);
  // The reported 7.9 is kept without its fraction, and the money still rises by the full 2000.
  EXPECT_EQ(ads().rewardAdmount, 7);
  EXPECT_EQ(video().loads(), 2);
}

TEST_F(AdsTest, AVideoClosedEarlyPaysNothingButLoadsTheNext) {
  Carica();
  ads().ShowRewardVideo("soldi");
  video().FinishShown(false);
  p.Frames(1);
  EXPECT_EQ(ev().denaro, 2000);
  EXPECT_EQ(video().loads(), 2);
}

TEST_F(AdsTest, WithNoVideoLoadedTheControlDoesNothing) {
  // Set before Carica, because the start already asks for a video and would otherwise get one.
  video().SetFill(false);
  Carica();
  for (int volta = 0; volta < 2; ++volta) {
    ASSERT_TRUE(p.Press("Ads.ShowRewardVideo", "soldi"));
    EXPECT_FALSE(video().showing());
    EXPECT_EQ(ads().richiesta, "");
  }
  p.Frames(1);
  EXPECT_EQ(ev().denaro, 2000);
  EXPECT_EQ(video().loads(), 1);  // a failed load waits for the next close
}

TEST_F(AdsTest, ARewardForNoKnownKindPaysNothing) {
  Carica();
  // A copy, not a reference: compared with itself, Eventi would match whatever the handler did.
  const Eventi prima = ev();
  // Only an exact kind counts: a capital letter, a trailing blank or the field name denaro in
  // place of soldi pays nothing.
  for (const char* valuta : {"", "Soldi", "denaro", "sponsor "}) {
    ads().richiesta = valuta;
    ads().HandleRewardBasedVideoReward(1);
    EXPECT_EQ(ev().denaro, prima.denaro) << valuta;
    EXPECT_EQ(ev().followers, prima.followers) << valuta;
    EXPECT_EQ(ev().sponsor, prima.sponsor) << valuta;
    EXPECT_EQ(ev().Information, prima.Information) << valuta;
  }
}

struct Decisione {
  const char* codice;
  const char* pannello;
  float Eventi::*statistica;
  float aumento;
};

// DELAV, DEPOS and DESPO pay at once, with no video, and play their panel.
TEST_F(AdsTest, TheEarningDecisionsPlayTheirPanelAndPayAtOnce) {
  const Decisione decisioni[] = {
      {"DELAV", "Ads.PubblicitaLavoro", &Eventi::denaro, 2000},
      {"DEPOS", "Ads.PubblicitaFollowers", &Eventi::followers, 500},
      {"DESPO", "Ads.PubblicitaSponsor", &Eventi::sponsor, 1},
  };
  for (const Decisione& decisione : decisioni) {
    SCOPED_TRACE(decisione.codice);
    Carica();
    const float prima = ev().*decisione.statistica;
    const int caricati = video().loads();
    ASSERT_TRUE(p.Press("Eventi.Decisione", decisione.codice));
    EXPECT_EQ(ev().*decisione.statistica, prima + decisione.aumento);
    const engine::AnimatorNode& animator =
        *p.scene()->FindAnimator(std::string(decisione.pannello) + ".animator");
    EXPECT_EQ(animator.lastTrigger(), "Via");
    // The last trigger alone could not tell one firing from two.
    EXPECT_EQ(animator.triggerCount(), 1);
    EXPECT_FALSE(video().showing());
    EXPECT_EQ(video().loads(), caricati);
  }
}

// The service outlives the scene: a video that ends after the game scene is gone pays nothing.
TEST_F(AdsTest, AVideoEndingAfterTheSceneIsGoneReachesNoOne) {
  Carica();
  ads().ShowRewardVideo("soldi");
  // The scene goes while the video is still showing, so the notification finds no Ads when the
  // next frame runs.
  p.Load(0);
  video().FinishShown(true);
  p.Frames(1);
  EXPECT_EQ(Ads::instance, nullptr);
  p.Load(1);
  EXPECT_EQ(Eventi::instance->denaro, 2000);
}

}  // namespace
}  // namespace risveglio
