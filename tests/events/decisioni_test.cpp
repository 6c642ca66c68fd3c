// The decisions of the week: the weekly gate, the prices raised by the spendthrift trait, the
// refusals that leave the week unspent, and what each branch opens or grants.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/barra_alta.h"
#include "support/partita_di_prova.h"
#include "text/tabelle.h"

namespace risveglio {
namespace {

using prova::Popup;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The date of a new game and the gate after one decision. Dates are kept year first; the label on
// screen turns them round, as in 08/03/2026.
constexpr const char* kOggi = "2026-03-01";
constexpr const char* kTraUnaSettimana = "2026-03-08";

std::string F(std::string_view chiave) {
  return text::Cerca(text::Tabella::Dizionario, chiave, "ITA", {});
}
std::string D(std::string_view chiave) {
  return text::Cerca(text::Tabella::DiscorsiTraduzione, chiave, "ITA", {0, "Osric"});
}

class Decisioni : public ::testing::Test {
 protected:
  void SetUp() override {
    ev = &g.Carica();
    ASSERT_EQ(ev->DataSettimanaProssima, kOggi);  // a new game may decide at once
    // Reading the pop-ups and the achievement keys also empties their lists, so each test starts
    // with nothing left over from loading.
    g.Popups();
    g.Chiavi();
  }
  void Decidi(std::string_view codice) { ASSERT_TRUE(g.p().Press("Eventi.Decisione", codice)); }
  // Spending the week moves the stored date and rewrites the label, so both are compared. It holds
  // only for a decision taken on the first day, which is why tests that decide repeatedly put the
  // date back to kOggi.
  bool SettimanaSpesa() {
    return ev->DataSettimanaProssima == kTraUnaSettimana &&
           g.Nodo("GameManager.prossimadecisione").text() ==
               "Prossima decisione dopo il 08/03/2026";
  }
  bool Visibile(std::string_view nome) { return g.Nodo(nome).active(); }

  prova::Partita g;
  Eventi* ev = nullptr;
};

constexpr const char* kCodici[] = {"DEBAR", "DECOM", "DEVER", "DECOR", "DEMOV",
                                   "DEIND", "DELEG", "DEINQ", "DEPOS", "DELIV",
                                   "DELAV", "DESPO", "DEVUO", "AMINF", "AMPOL"};

TEST_F(Decisioni, BeforeTheNextDecisionDateNothingHappensAtAll) {
  // One day ahead of the game's date, the nearest refusal there is. The next lines meet the
  // requirements of the movement and the law, so that nothing but the date can turn those codes
  // down.
  ev->DataSettimanaProssima = "2026-03-02";
  ev->TRINF = ev->TRPOL = 1;
  ev->GOVERNO = true;
  ev->comppol = 50;
  ev->EventoAttivo = "EVSOC3";
  for (const char* codice : kCodici) {
    SCOPED_TRACE(codice);
    Decidi(codice);
    EXPECT_FALSE(ev->Pausa);
    EXPECT_EQ(ev->EventoAttivo, "EVSOC3");
    EXPECT_EQ(ev->denaro, 2000);
    EXPECT_EQ(ev->DataSettimanaProssima, "2026-03-02");
    EXPECT_FALSE(ev->AMINF || ev->AMPOL || ev->MOV);
    EXPECT_FALSE(Visibile("Eventi.Evento") || Visibile("Eventi.EventoSingolo"));
    EXPECT_THAT(g.Popups(), IsEmpty());
  }
  // On the day itself the week is open again.
  BarraAltaScript::instance->AvanzamentoTempo();
  // Time has moved on one day, so the date now equals the stored one, and equality opens the gate.
  // The next week counts from the day of the decision: 2 March plus seven gives 9 March.
  Decidi("DEVUO");
  EXPECT_EQ(ev->DataSettimanaProssima, "2026-03-09");
}

struct Prezzo {
  const char* codice;
  int base, perLivello;
};

TEST(DecisioniPrezzi, APriceIsPaidWhenMoneyReachesItAndOneLessIsTooPoor) {
  const Prezzo prezzi[] = {{"DEBAR", 20, 10},    {"DECOM", 200, 100},   {"DEVER", 200, 100},
                           {"DECOR", 1500, 100}, {"DEMOV", 5000, 1000}, {"DESPO", 200, 100}};
  for (const Prezzo& prezzo : prezzi) {
    // Level 2 rather than 1, because at 1 a flat surcharge and one multiplied by the level would
    // look alike.
    for (int livello : {0, 2}) {
      const int costo = prezzo.base + prezzo.perLivello * livello;
      SCOPED_TRACE(std::string(prezzo.codice) + " at spendthrift " + std::to_string(livello));
      // For DECOR at level 2 the price is 1500 + 2 * 100 = 1700: 1699 is refused, while 1700 is
      // accepted and leaves 0. Each try has a new game, as a payment spends the money and the
      // week.
      for (bool basta : {false, true}) {
        prova::Partita partita;
        Eventi& e = partita.Carica();
        e.TRSPE = livello;
        // Just above the 30 that DEMOV requires, or it would be refused for lack of competence and
        // its price would go untested.
        e.comppol = 31;
        e.denaro = float(basta ? costo : costo - 1);
        partita.Popups();
        ASSERT_TRUE(partita.p().Press("Eventi.Decisione", prezzo.codice));
        const auto popup = partita.Popups();
        if (!basta) {
          EXPECT_THAT(popup, ElementsAre(Popup{1, F("povero")}));
          EXPECT_EQ(e.denaro, costo - 1);
          EXPECT_EQ(e.DataSettimanaProssima, kOggi);
          EXPECT_FALSE(e.Pausa);
          continue;
        }
        EXPECT_EQ(e.denaro, 0);
        EXPECT_EQ(partita.Nodo("GameManager.denaro").text(), "0");
        EXPECT_EQ(e.DataSettimanaProssima, kTraUnaSettimana);
        const std::string riga = F("denaro") + " - " + std::to_string(costo);
        // The founding and its cost share one pop-up. For the others the cost comes first and more
        // may follow, as the procession adds its effects, so only the front is compared.
        if (prezzo.codice == std::string("DEMOV"))
          EXPECT_THAT(popup, ElementsAre(Popup{3, F("movimento") + " \n" + riga}));
        else
          EXPECT_EQ(popup.front(), (Popup{1, riga}));
      }
    }
  }
}

TEST_F(Decisioni, TheDecisionEventsOpenPausedWithTheirTextsAndPicture) {
  const std::pair<const char*, const char*> eventi[] = {
      {"DEBAR", "SfondoBar"}, {"DECOM", "SfondoPolitica"}, {"DEVER", "SfondoIniziativa"}};
  for (const auto& [codice, sfondo] : eventi) {
    SCOPED_TRACE(codice);
    // The three events share one game, so date, pause and window are put back each time; otherwise
    // the checks could pass on what the previous decision left. The starting 2000 covers 20 + 200
    // + 200.
    ev->DataSettimanaProssima = kOggi;
    ev->Pausa = false;
    g.Nodo("Eventi.Evento").SetActive(false);
    Decidi(codice);
    const std::string c(codice);
    EXPECT_TRUE(Visibile("Eventi.Evento"));
    EXPECT_EQ(g.Nodo("Eventi.Evento").picture(), sfondo);
    EXPECT_EQ(g.Nodo("Eventi.TitoloMultiplo").text(), F("Giorno") + "0 " + D(c + "_T"));
    EXPECT_EQ(g.Nodo("Eventi.DescrizioneMultipla").text(), D(c + "_D"));
    EXPECT_EQ(g.Nodo("Eventi.TestoScelta3").text(), D(c + "_3"));
    EXPECT_EQ(ev->EventoAttivo, codice);
    EXPECT_TRUE(ev->Pausa);
    EXPECT_TRUE(SettimanaSpesa());
  }
}

TEST_F(Decisioni, ARallyEndsInADrawnReactionWithTheClockRunning) {
  // The second pass starts the clock by hand while the window is open. A choice that flipped the
  // pause instead of clearing it would stop the clock there.
  for (bool riavviato : {false, true}) {
    SCOPED_TRACE(riavviato);
    ev->DataSettimanaProssima = kOggi;
    Decidi("DECOM");
    ASSERT_TRUE(ev->Pausa);
    if (riavviato) {
      ASSERT_TRUE(g.p().Press("Eventi.PausaStart"));  // by hand, window open
    }
    ASSERT_TRUE(g.p().Press("Eventi.Scelta1"));
    EXPECT_FALSE(Visibile("Eventi.Evento"));
    EXPECT_TRUE(Visibile("Eventi.EventoSingolo"));
    EXPECT_EQ(g.Nodo("Eventi.TitoloUnico").text(), "Comizio");
    EXPECT_EQ(ev->EventoAttivo, "");
    EXPECT_FALSE(ev->Pausa);
    ASSERT_TRUE(g.p().Press("Eventi.SceltaSola"));
    EXPECT_FALSE(Visibile("Eventi.EventoSingolo"));
    EXPECT_FALSE(ev->Pausa);
  }
}

TEST_F(Decisioni, TheProcessionPaysThenMarchesUntilOK) {
  ev->compinq = 60;
  // Fixes the caption. At compinq 60 the procession draws nothing else, because the vandals come
  // into play below that.
  g.p().random().Force(0);
  Decidi("DECOR");
  const auto popup = g.Popups();
  ASSERT_EQ(popup.size(), 2u);
  EXPECT_EQ(popup[0], (Popup{1, F("denaro") + " - 1500"}));
  EXPECT_EQ(popup[1].tipo, 3);
  EXPECT_TRUE(ev->CORTEO);
  EXPECT_EQ(ev->EventoAttivo, "DECOR");
  EXPECT_TRUE(Visibile("Eventi.EventoSingolo"));
  EXPECT_EQ(g.Nodo("Eventi.TitoloUnico").text(), D("DECOR_T"));
  EXPECT_EQ(g.Nodo("Eventi.DescrizioneUnica").text(), D("DECOR_D") + " " + D("DECOR_1"));
  EXPECT_EQ(g.Nodo("Eventi.EventoSingolo").picture(), "SfondoSocial");
  EXPECT_TRUE(ev->Pausa);
  EXPECT_TRUE(SettimanaSpesa());
  ASSERT_TRUE(g.p().Press("Eventi.SceltaSola"));
  EXPECT_FALSE(ev->Pausa);
}

TEST_F(Decisioni, AMovementNeedsPoliticalCompetenceAboveThirtyAndIsFoundedOnce) {
  // Enough for two foundings at 5000: after the first, 7000 is left, so the later refusal cannot
  // come from lack of money.
  ev->denaro = 12000;
  ev->comppol = 30;
  Decidi("DEMOV");
  EXPECT_THAT(g.Popups(), ElementsAre(Popup{1, F("requisiti")}));
  EXPECT_FALSE(ev->MOV);
  EXPECT_EQ(ev->DataSettimanaProssima, kOggi);

  // The limit is strict and not rounded: 30 is refused and half a point more is enough.
  ev->comppol = 30.5f;
  Decidi("DEMOV");
  EXPECT_TRUE(ev->MOV);
  EXPECT_EQ(ev->mov, 1);
  EXPECT_EQ(ev->denaro, 7000);
  EXPECT_TRUE(Visibile("GameManager.Movimento"));
  EXPECT_THAT(g.Chiavi(), ElementsAre("Movimento"));
  EXPECT_FALSE(ev->Pausa);
  EXPECT_TRUE(SettimanaSpesa());
  g.Popups();

  // A week later, with the competence gone: the movement is named first, and costs nothing.
  ev->DataSettimanaProssima = kOggi;
  ev->comppol = 0;
  Decidi("DEMOV");
  EXPECT_THAT(g.Popups(), ElementsAre(Popup{1, F("movimentogia")}));
  EXPECT_EQ(ev->denaro, 7000);
  EXPECT_EQ(ev->DataSettimanaProssima, kOggi);
  EXPECT_FALSE(ev->Pausa);
  EXPECT_THAT(g.Chiavi(), IsEmpty());
}

TEST_F(Decisioni, TheLawNeedsGovernmentAndThenOpensOneOfTwoEventsPaused) {
  Decidi("DELEG");
  EXPECT_THAT(g.Popups(), ElementsAre(Popup{1, F("requisiti")}));
  EXPECT_EQ(ev->DataSettimanaProssima, kOggi);
  EXPECT_FALSE(ev->Pausa);
  EXPECT_FALSE(Visibile("Eventi.Evento"));

  ev->GOVERNO = true;
  // The draw happens during the press, so it is forced just before: 3 leads to EVPOL15 and 4 to
  // EVPOL5.
  for (const auto& [tiro, evento] : {std::pair{3, "EVPOL15"}, std::pair{4, "EVPOL5"}}) {
    SCOPED_TRACE(evento);
    ev->DataSettimanaProssima = kOggi;
    g.Nodo("Eventi.Evento").SetActive(false);
    g.Nodo("Eventi.EventoSingolo").SetActive(false);
    g.p().random().Force(tiro);
    Decidi("DELEG");
    EXPECT_EQ(ev->EventoAttivo, evento);
    EXPECT_TRUE(Visibile("Eventi.Evento"));
    EXPECT_EQ(g.Nodo("Eventi.TitoloMultiplo").text(),
              F("Giorno") + "0 " + D(std::string(evento) + "_T"));
    EXPECT_TRUE(ev->Pausa);
    EXPECT_TRUE(SettimanaSpesa());
    ASSERT_TRUE(g.p().Press("Eventi.Scelta3"));
    EXPECT_FALSE(ev->Pausa);
  }
}

TEST_F(Decisioni, LearningOpensACompetenceQuestionPaused) {
  // The roll becomes the number in the code of the question, 24 giving EVCOM24.
  g.p().random().Force(24);
  Decidi("DEINQ");
  EXPECT_EQ(ev->EventoAttivo, "EVCOM24");
  EXPECT_TRUE(Visibile("Eventi.Evento"));
  EXPECT_TRUE(ev->Pausa);
  EXPECT_TRUE(SettimanaSpesa());
}

TEST_F(Decisioni, TheEarningDecisionsPlayTheirPanelAndPayAtOnce) {
  struct Guadagno {
    const char* codice;
    const char* pannello;
    float Eventi::*statistica;
    float di;
  };
  const Guadagno guadagni[] = {
      {"DEPOS", "Ads.PubblicitaFollowers.animator", &Eventi::followers, 550},
      {"DELAV", "Ads.PubblicitaLavoro.animator", &Eventi::denaro, 2500},
      {"DESPO", "Ads.PubblicitaSponsor.animator", &Eventi::sponsor, 1},
  };
  for (const Guadagno& guadagno : guadagni) {
    SCOPED_TRACE(guadagno.codice);
    ev->DataSettimanaProssima = kOggi;
    // Reset for each row, so the gain of one does not run into the next. The last row, DESPO,
    // therefore starts from 2000 and the check after the loop finds 1800, without the 2500 earned
    // by DELAV.
    ev->sponsor = 5;
    ev->denaro = 2000;
    const float prima = ev->*guadagno.statistica;
    Decidi(guadagno.codice);
    EXPECT_EQ(ev->*guadagno.statistica, prima + guadagno.di);
    EXPECT_EQ(g.p().scene()->FindAnimator(guadagno.pannello)->lastTrigger(), "Via");
    EXPECT_FALSE(ev->Pausa);
    EXPECT_TRUE(SettimanaSpesa());
  }
  EXPECT_EQ(ev->denaro, 2000 - 200);  // the sponsor's price
}

TEST_F(Decisioni, TheLiveBroadcastIsChosenOnceByTheFollowers) {
  struct Diretta {
    float followers;
    const char *codice, *descrizione;
  };
  // The limits belong to the lower bracket: 1000 is still DELIVSC1 and 8000 still DELIVSC2. In the
  // 7999 row the best outcome, with the influencer trait, adds 600 and carries the total to 8599,
  // yet the broadcast must stay the one chosen at the start.
  const Diretta dirette[] = {{1000, "DELIVSC1", "DELIV_D1"},    {1000.5f, "DELIVSC2", "DELIV_D2"},
                             {8000, "DELIVSC2", "DELIV_D2"},    {7999, "DELIVSC2", "DELIV_D2"},
                             {8000.5f, "DELIVSC3", "DELIV_D3"}, {10000, "DELIVSC3", "DELIV_D3"}};
  for (const Diretta& diretta : dirette) {
    SCOPED_TRACE(diretta.followers);
    ev->DataSettimanaProssima = kOggi;
    ev->Pausa = false;
    ev->followers = diretta.followers;
    ev->TRINF = 1;
    g.Nodo("Eventi.Evento").SetActive(false);
    g.p().random().Force(1);  // the best outcome, which may lift the followers
    Decidi("DELIV");
    EXPECT_EQ(ev->EventoAttivo, diretta.codice);
    EXPECT_TRUE(Visibile("Eventi.Evento"));
    EXPECT_EQ(g.Nodo("Eventi.TitoloMultiplo").text(), F("Giorno") + "0 " + D("DELIV_T"));
    EXPECT_EQ(g.Nodo("Eventi.Evento").picture(), "SfondoSocial");
    // Searching backwards from position 0 can match at the start alone, so this asks whether the
    // text begins with the description; the drawn outcome follows on the next line.
    EXPECT_EQ(g.Nodo("Eventi.DescrizioneMultipla").text().rfind(D(diretta.descrizione) + "\n", 0),
              0u);
    EXPECT_TRUE(ev->Pausa);
    EXPECT_TRUE(SettimanaSpesa());
  }
}

TEST_F(Decisioni, TheTeasingButtonAndTheEmptyWeekSpendTheWeekAndRun) {
  Decidi("DEIND");
  EXPECT_THAT(g.Popups(), ElementsAre(Popup{2, F("NonPremere")}));
  EXPECT_FALSE(ev->Pausa);
  EXPECT_TRUE(SettimanaSpesa());

  ev->DataSettimanaProssima = kOggi;
  Decidi("DEVUO");
  EXPECT_THAT(g.Popups(), IsEmpty());
  EXPECT_FALSE(ev->Pausa);
  EXPECT_TRUE(SettimanaSpesa());
}

// The pause and the active code are set even for a code that matches nothing, and it is the branch
// that starts the clock again or spends the week. Without one, the pause holds and the week stays
// open.
TEST_F(Decisioni, ACodeWithoutABranchLeavesTheGamePaused) {
  Decidi("DEXYZ");
  EXPECT_TRUE(ev->Pausa);
  EXPECT_EQ(ev->EventoAttivo, "DEXYZ");
  EXPECT_THAT(g.Popups(), IsEmpty());
  EXPECT_EQ(ev->DataSettimanaProssima, kOggi);
}

}  // namespace
}  // namespace risveglio
