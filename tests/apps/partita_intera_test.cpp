// A whole game through the console: a new game from the title menu, then a scripted player who
// answers every event and takes a decision each week on the road to the influencer's career,
// until the game ends; then the end menu, the game-over music and the score.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "apps/console/console.h"
#include "apps/nuova_partita.h"
#include "engine/scene.h"

namespace risveglio::console {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

class PartitaIntera : public ::testing::Test {
 protected:
  std::string Fai(const std::string& comando) {
    std::string risposta = c.Execute(comando);
    EXPECT_THAT(risposta, Not(StartsWith("error"))) << comando;
    return risposta;
  }
  std::string Leggi(const std::string& nome) { return Fai("get " + nome); }
  float Numero(const std::string& nome) { return std::stof(Leggi(nome)); }
  bool Vero(const std::string& nome) { return Leggi(nome) == "true"; }
  bool Aperto(const std::string& finestra) {
    return Fai("widget " + finestra).find("\"active\":true") != std::string::npos;
  }

  // The title menu's new game, up to the game scene after the intro.
  void NuovaPartita() { console::NuovaPartita(c, "ITA", 0); }

  // The week's decision on the influencer's road: followers enough for a live broadcast that
  // makes an influencer, the ambition, money for a procession, the procession.
  void Decidi() {
    // ISO dates compare as texts.
    if (Leggi("BarraAltaScript.dataAttuale") < Leggi("DataSettimanaProssima")) return;
    std::string decisione;
    if (Numero("TRINF") >= 1 && !Vero("AMINF"))
      decisione = "AMINF";
    else if (Numero("TRINF") < 1)
      decisione = Numero("followers") > 8000 ? "DELIV" : "DEPOS";
    else if (!Vero("CORTEO"))
      decisione = Numero("denaro") >= 1500 + 100 * Numero("TRSPE") ? "DECOR" : "DELAV";
    if (decisione.empty()) return;
    Fai("press Eventi.Decisione " + decisione);
    decisioni += decisione + " ";
  }

  Console c;
  std::string decisioni;
};

TEST_F(PartitaIntera, FromANewGameToTheInfluencersEnding) {
  NuovaPartita();
  EXPECT_EQ(Numero("aria"), 20);
  EXPECT_EQ(Numero("GiornoDiGioco"), 0);
  EXPECT_FALSE(Aperto("Eventi.MenuFinale"));

  bool marcia = false;
  for (int passo = 0; passo < 20000 && !Vero("GameOver"); ++passo) {
    if (Aperto("Eventi.Evento")) {
      Fai("press Eventi.Scelta1");
    } else if (Aperto("Eventi.EventoSingolo")) {
      Fai("press Eventi.SceltaSola");
    } else if (Vero("Pausa")) {
      Fai("press Eventi.PausaStart");
    } else {
      Decidi();
      if (Vero("CORTEO") && !marcia && !Aperto("Eventi.EventoSingolo")) {
        // The one forced roll: the next draw is the influencer's ending.
        Fai("roll 38");
        marcia = true;
      }
      // Frame by frame once the ending is near, so the test sees the end begin.
      if (!Vero("Pausa")) Fai(marcia ? "frame 1" : "frame 25");
    }
  }
  ASSERT_TRUE(Vero("GameOver")) << decisioni;
  const std::string diario = Fai("log");
  EXPECT_THAT(diario, HasSubstr("\"EVSOC14\""));
  EXPECT_THAT(diario, Not(HasSubstr("error")));
  EXPECT_THAT(decisioni, HasSubstr("DELIV AMINF")) << decisioni;
  EXPECT_THAT(decisioni, HasSubstr("DECOR")) << decisioni;
  EXPECT_EQ(Leggi("EventoAttivo"), "\"EVSOC14\"");
  EXPECT_TRUE(Aperto("Eventi.EventoSingolo"));
  EXPECT_THAT(Fai("widget Eventi.TitoloUnico"), HasSubstr("\"Ultimo schiaffo\""));
  const std::string finito = Fai("text Dizionario Finito");
  const std::string descrizione = Leggi("Eventi.DescrizioneUnica");
  EXPECT_TRUE(descrizione.ends_with("\\n" + finito.substr(1))) << descrizione;
  Fai("popups");
  Fai("achievements");

  // The clock shows the end from the next frame on, and only that.
  const std::string giorni = Leggi("GiornoDiGioco");
  Fai("frame 1");
  EXPECT_TRUE(Aperto("Eventi.MenuFinale"));
  EXPECT_EQ(Numero("MusicaStatus"), 2);
  EXPECT_EQ(Fai("widget AudioManager.traccia"),
            "{\"kind\":\"audio\",\"track\":\"MusicaGameOver\",\"playing\":true}");
  // Sent once: a second sending would bring the game-over track back.
  c.partita().scene()->FindAudio("AudioManager.traccia")->SetTrack("MusicaNormal");
  Fai("frame 600");
  EXPECT_EQ(Fai("widget AudioManager.traccia"),
            "{\"kind\":\"audio\",\"track\":\"MusicaNormal\",\"playing\":true}");
  EXPECT_EQ(Fai("popups"), "[{\"kind\":1,\"text\":" + finito + "}]");
  EXPECT_EQ(Leggi("GiornoDiGioco"), giorni);
  EXPECT_TRUE(Aperto("Eventi.MenuFinale"));

  // The days played go to the leaderboard, once signed in, on every frame of the end.
  const std::string rapporto = Fai("achievements");
  EXPECT_THAT(rapporto, HasSubstr("\"scores\":[" + giorni + "," + giorni));

  // "OK" still closes the window; the end menu stays.
  Fai("press Eventi.SceltaSola");
  Fai("frame 10");
  EXPECT_FALSE(Aperto("Eventi.EventoSingolo"));
  EXPECT_TRUE(Aperto("Eventi.MenuFinale"));
}

}  // namespace
}  // namespace risveglio::console
