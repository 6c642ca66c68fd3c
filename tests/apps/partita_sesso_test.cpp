// A new game through the console for each sex chosen on the title screen: the Italian texts that
// agree with the player follow the portrait, in the windows and in the lookups; the English and
// the texts the game fixes word for word read the same for both.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "apps/console/console.h"
#include "core/estrazione.h"
#include "core/eventi.h"
#include "engine/scene.h"

namespace risveglio::console {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

struct Giocatore {
  const char* nome;
  int sesso;  // the value the title screen's button passes
  const char* faccia;
  // Texts with forms, as this player reads them.
  const char *vestito, *nudo, *famoso, *vivo;
};

const Giocatore kGiocatori[] = {
    {"woman", 15, "faccia_femmina", "Ti presenti vestita da albero",
     "Corri nuda per le strade, per protesta", "Sono famosa!", "Sono ancora viva?"},
    {"man", 5, "faccia_maschio", "Ti presenti vestito da albero",
     "Corri nudo per le strade, per protesta", "Sono famoso!", "Sono ancora vivo?"},
};

class PartitaSesso : public ::testing::TestWithParam<Giocatore> {
 protected:
  std::string Fai(const std::string& comando) {
    const std::string risposta = c.Execute(comando);
    EXPECT_THAT(risposta, Not(StartsWith("error"))) << comando;
    return risposta;
  }
  bool Aperto(const std::string& finestra) {
    return Fai("widget " + finestra).find("\"active\":true") != std::string::npos;
  }
  static std::string Json(std::string_view testo) { return "\"" + std::string(testo) + "\""; }

  // The title menu's new game with this player's sex, up to the game scene.
  void NuovaPartita(const char* lingua) {
    Fai("store clear");
    Fai("load 0");
    if (std::string(lingua) == "ENG") Fai("press InizioPartita.Lingua");
    Fai("press InizioPartita.NuovoGioco");
    Fai("press InizioPartita.AvanzamentoAMenu " + std::to_string(GetParam().sesso));
    Fai("press InizioPartita.NuovoGiocoFacile");
    for (int i = 0; i < 20 && c.partita().scene()->index() == 0; ++i) Fai("frame 60");
    ASSERT_EQ(c.partita().scene()->index(), 1);
  }

  // Runs the clock to the next event block and forces its draw to open `codice`.
  void Apri(std::string_view codice) {
    Eventi& ev = *Eventi::instance;
    for (int i = 0; i < 700 && ev.ore != 600; ++i) Fai("frame");
    ASSERT_EQ(ev.ore, 600);
    int tiro = 1;
    while (tiro <= kEstrazioni && Estrazione(ev, tiro) != codice) ++tiro;
    ASSERT_LE(tiro, kEstrazioni) << codice;
    Fai("roll " + std::to_string(tiro));
    Fai("frame");
    ASSERT_EQ(Fai("get EventoAttivo"), Json(codice));
    ASSERT_TRUE(Aperto("Eventi.Evento"));
  }

  void Chiudi() {
    Fai("press Eventi.Scelta1");
    for (int i = 0; i < 5 && Aperto("Eventi.EventoSingolo"); ++i) Fai("press Eventi.SceltaSola");
  }

  Console c;
};

TEST_P(PartitaSesso, ItalianTextsAgreeWithThePortrait) {
  const Giocatore& g = GetParam();
  NuovaPartita("ITA");
  EXPECT_EQ(Fai("get Stilista.bool_sesso"), std::to_string(g.sesso));
  EXPECT_THAT(Fai("widget Stilista.faccia"), HasSubstr(Json(g.faccia)));

  // In the windows, as the player sees them.
  Apri("EVPOL19");
  EXPECT_THAT(Fai("widget Eventi.TestoScelta2"), HasSubstr(Json(g.vestito)));
  Chiudi();
  Apri("EVBAR3");
  EXPECT_THAT(Fai("widget Eventi.TestoScelta3"), HasSubstr(Json(g.nudo)));
  Chiudi();

  // Reaction lines, and the fixed texts, which read the same for both.
  EXPECT_EQ(Fai("text ScelteTraduzione EVMAF2SC3_3.1"), Json(g.famoso));
  EXPECT_EQ(Fai("text ScelteTraduzione EVMAF2SC1_3.1"), Json(g.vivo));
  EXPECT_EQ(Fai("text Dizionario povero"), Json("Sei troppo povero per questa decisione"));
  EXPECT_EQ(Fai("text Dizionario serio"), Json("Ma sei serio?"));
  EXPECT_EQ(Fai("text Dizionario TRINDAC"), Json("Sei indagato per corruzione"));
  EXPECT_EQ(Fai("text DiscorsiTraduzione EVPOL10_1"), Json("Accetti"));
}

TEST_P(PartitaSesso, EnglishReadsTheSameForBoth) {
  NuovaPartita("ENG");
  Apri("EVPOL19");
  EXPECT_THAT(Fai("widget Eventi.TestoScelta2"), HasSubstr("\"You turn up dressed as a tree\""));
  Chiudi();
  EXPECT_EQ(Fai("text ScelteTraduzione EVMAF2SC3_3.1"), Json("I'm famous!"));
  EXPECT_EQ(Fai("text Dizionario povero"), Json("You're too poor for this decision"));
}

INSTANTIATE_TEST_SUITE_P(Giocatori, PartitaSesso, ::testing::ValuesIn(kGiocatori),
                         [](const auto& caso) { return std::string(caso.param.nome); });

}  // namespace
}  // namespace risveglio::console
