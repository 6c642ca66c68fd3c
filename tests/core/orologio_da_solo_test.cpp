// The clock and the texts on a world state alone, with doubles of the components above core:
// what the rules tell the online service, the music, the planet and the portrait goes through
// core's own interfaces, so core runs (and links) without them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/eventi.h"
#include "core/musica.h"
#include "core/ritratto.h"
#include "core/traguardi.h"
#include "core/vista_pianeta.h"

namespace risveglio {
namespace {

struct TraguardiDiProva : Traguardi {
  TraguardiDiProva() { Register(); }
  void Sblocca(std::string_view chiave) override { chiavi.emplace_back(chiave); }
  void InviaGiorni(int n) override { giorni.push_back(n); }
  std::vector<std::string> chiavi;
  std::vector<int> giorni;
};

struct MusicaDiProva : Musica {
  MusicaDiProva() { Register(); }
  void PlayMusic(int status) override { stati.push_back(status); }
  int Accesa() const override { return 1; }
  std::vector<int> stati;
};

struct PianetaDiProva : VistaPianeta {
  PianetaDiProva() { Register(); }
  void MostraPianeta(AspettoPianeta aspetto) override { aspetti.push_back(aspetto); }
  void TossicitaPerIlPianeta() override { ++tossicita; }
  void PulisciPianeta() override { ++pulizie; }
  std::vector<AspettoPianeta> aspetti;
  int tossicita = 0, pulizie = 0;
};

struct RitrattoDiProva : Ritratto {
  RitrattoDiProva() { Register(); }
  bool Donna() const override { return true; }
  int Sesso() const override { return 15; }
  int Capelli() const override { return 1; }
  int Barba() const override { return 0; }
};

class OrologioDaSolo : public testing::Test {
 protected:
  OrologioDaSolo() { ev.aria = ev.acqua = ev.terra = 50; }

  Eventi ev;
  TraguardiDiProva traguardi;
  MusicaDiProva musica;
  PianetaDiProva pianeta;
};

TEST_F(OrologioDaSolo, TheDaysAndTheEndReachTheServiceTheMusicAndThePlanet) {
  ev.GiornoDiGioco = 149;
  ev.ore2 = 100;  // the day turns on this frame
  ev.Update();
  EXPECT_EQ(traguardi.chiavi, std::vector<std::string>{"Novizio"});
  EXPECT_EQ(pianeta.tossicita, 1);  // the first frame tells the planet toxicity

  ev.Toxic = Eventi::kToxicMassima;
  ev.ore2 = 100;
  ev.Update();
  EXPECT_TRUE(ev.GameOver);
  EXPECT_EQ(traguardi.chiavi, (std::vector<std::string>{"Novizio", "Loose"}));
  EXPECT_EQ(traguardi.giorni, std::vector<int>{151});
  EXPECT_EQ(musica.stati, std::vector<int>{2});
  EXPECT_EQ(pianeta.tossicita, 2);
}

TEST_F(OrologioDaSolo, ThePlanetsLookAndTheTensionMusicFollowTheElements) {
  struct Caso {
    float acqua, terra, aria;
    AspettoPianeta aspetto;
    int musica;
  };
  const Caso casi[] = {
      {5, 50, 50, AspettoPianeta::kAcquaPutrida, 1},
      {50, 5, 50, AspettoPianeta::kDeserto, 1},
      {50, 50, 5, AspettoPianeta::kSerra, 1},
      {50, 50, 50, AspettoPianeta::kSano, 0},
  };
  for (const Caso& caso : casi) {
    ev.acqua = caso.acqua;
    ev.terra = caso.terra;
    ev.aria = caso.aria;
    ev.ore3 = 200;  // the planet block runs on this frame
    ev.Update();
    EXPECT_EQ(pianeta.aspetti.back(), caso.aspetto) << caso.acqua << caso.terra << caso.aria;
    EXPECT_EQ(musica.stati.back(), caso.musica);
  }
  EXPECT_EQ(musica.stati, (std::vector<int>{1, 0}));  // told only when it changes
}

TEST_F(OrologioDaSolo, RenewableIndustryClearsTheCitiesOnce) {
  ev.industrieEnergia = 60;
  for (int volta = 0; volta < 2; ++volta) {
    ev.ore4 = 300;  // the industry block runs on this frame
    ev.Update();
  }
  EXPECT_EQ(ev.livelloIndustria, 3);
  EXPECT_EQ(pianeta.pulizie, 1);
}

TEST_F(OrologioDaSolo, TheTextsAgreeWithThePortrait) {
  EXPECT_EQ(ev.Dizionario("TRINDAC"), "Sei indagato per corruzione");  // no portrait
  const RitrattoDiProva donna;
  EXPECT_EQ(ev.Dizionario("TRINDAC"), "Sei indagata per corruzione");
}

}  // namespace
}  // namespace risveglio
