// A new game through the console for each sex chosen on the title screen: the Italian texts that
// agree with the player follow the portrait, in the windows and in the lookups; the English and
// the texts the game fixes word for word read the same for both.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "apps/console/console.h"
#include "apps/nuova_partita.h"
#include "core/eventi.h"
#include "engine/scene.h"
#include "text/tabelle.h"
#include "text/testi_fissi.h"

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

void PrintTo(const Giocatore& g, std::ostream* os) {
  *os << g.nome;
}

const Giocatore kGiocatori[] = {
    {"woman", 15, "faccia_femmina", "Ti presenti vestita da albero",
     "Corri nuda per le strade, per protesta", "Sono famosa!", "Sono ancora viva?"},
    {"man", 5, "faccia_maschio", "Ti presenti vestito da albero",
     "Corri nudo per le strade, per protesta", "Sono famoso!", "Sono ancora vivo?"},
};

class PartitaSesso : public ::testing::TestWithParam<Giocatore> {
 protected:
  std::string Fai(const std::string& comando) {
    std::string risposta = c.Execute(comando);
    EXPECT_THAT(risposta, Not(StartsWith("error"))) << comando;
    return risposta;
  }
  bool Aperto(const std::string& finestra) {
    return Fai("widget " + finestra).find("\"active\":true") != std::string::npos;
  }
  static std::string Json(std::string_view testo) { return "\"" + std::string(testo) + "\""; }

  // The title menu's new game with this player's sex, up to the game scene.
  void NuovaPartita(const char* lingua) { NuovaPartita(lingua, GetParam().sesso); }
  void NuovaPartita(const char* lingua, int sesso) { console::NuovaPartita(c, lingua, sesso); }

  // Runs the clock to the next event block and forces its draw to open `codice`.
  void Apri(std::string_view codice) {
    console::Apri(c, codice);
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

  // Reaction lines, and a fixed text, which reads the same for both.
  EXPECT_EQ(Fai("text ScelteTraduzione EVMAF2SC3_3.1"), Json(g.famoso));
  EXPECT_EQ(Fai("text ScelteTraduzione EVMAF2SC1_3.1"), Json(g.vivo));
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

// Every text written with sex forms, as the console reads it in a woman's game and in a man's:
// the Italian differs and shows no form marks, the English is one text for both.
TEST_P(PartitaSesso, EveryTextWithFormsFollowsThePlayer) {
  struct Letta {
    std::string tabella, chiave, ita, eng;
  };
  std::vector<Letta> lette;
  for (const auto& [tabella, nome] :
       {std::pair{text::Tabella::DiscorsiTraduzione, "DiscorsiTraduzione"},
        std::pair{text::Tabella::ScelteTraduzione, "ScelteTraduzione"}})
    for (const text::Voce& v : text::Voci(tabella))
      if (v.ita.find("{m:") != std::string_view::npos)
        lette.push_back({nome, std::string(v.chiave), "", ""});
  ASSERT_GE(lette.size(), 21u);

  const auto Leggi = [&](const Letta& l) { return Fai("text " + l.tabella + " " + l.chiave); };
  NuovaPartita("ITA");
  for (Letta& l : lette) l.ita = Leggi(l);
  NuovaPartita("ENG");
  for (Letta& l : lette) l.eng = Leggi(l);

  const int altroSesso = GetParam().sesso == 15 ? 5 : 15;
  NuovaPartita("ITA", altroSesso);
  for (const Letta& l : lette) {
    EXPECT_NE(Leggi(l), l.ita) << l.chiave;
    EXPECT_EQ(l.ita.find_first_of("{|}"), std::string::npos) << l.ita;
  }
  NuovaPartita("ENG", altroSesso);
  for (const Letta& l : lette) EXPECT_EQ(Leggi(l), l.eng) << l.chiave;
}

// The whole phrase table, fixed word for word, reads the same in a woman's and a man's game but
// for the phrases that speak to the player, which agree with a woman.
TEST_P(PartitaSesso, FixedPhrasesStayAsWritten) {
  NuovaPartita("ITA");
  const auto sesso = GetParam().sesso == 15 ? text::Sesso::Femminile : text::Sesso::Maschile;
  for (const text::TestoFisso& t : text::kFrasi) {
    if (t.chiave == "Finito") continue;  // counts the days played
    EXPECT_EQ(Fai("text Dizionario " + std::string(t.chiave)), Json(t.Italiano(sesso))) << t.chiave;
  }
}

INSTANTIATE_TEST_SUITE_P(Giocatori, PartitaSesso, ::testing::ValuesIn(kGiocatori),
                         [](const auto& caso) { return std::string(caso.param.nome); });

}  // namespace
}  // namespace risveglio::console
