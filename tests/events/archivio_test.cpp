// Opening events: every code of the catalogue with its window, picture and bounds, the opening
// steps of the friend's evening, the pact's price and the scandal, the empty day and the quiz.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "events/catalogo.h"
#include "support/partita_di_prova.h"

namespace risveglio {
namespace {

using prova::Popup;
using ::testing::ElementsAre;

// The loaded game belongs to g, and ev only points into it, so ev may be used from SetUp on and
// only as long as g lives. A test that opens several events must call Riprendi before each one,
// because opening pauses the clock and leaves a window showing.
class Archivio : public ::testing::Test {
 protected:
  void SetUp() override {
    ev = &g.Carica();
    // Reading the log empties it, so the entries a test reads later come from its own steps and
    // not from loading.
    g.Log();
  }
  // The clock running and both windows closed, as the draw finds them.
  void Riprendi() {
    ev->Pausa = false;
    g.Nodo("Eventi.Evento").SetActive(false);
    g.Nodo("Eventi.EventoSingolo").SetActive(false);
  }
  std::string Testo(std::string_view nome) { return g.Nodo(nome).text(); }
  // The text is looked up through ev at the moment of the call, so expected and shown text are in
  // the same language.
  std::string Discorso(const std::string& chiave) { return ev->DiscorsiTraduzione(chiave); }

  prova::Partita g;
  Eventi* ev = nullptr;
};

// What the catalogue must hold, from the families of events: their numbers, their picture,
// and which of them are random (with their bounds) or countdowns.
struct Atteso {
  std::string sfondo;
  // kTre expects a description and three choices, kCasuale the same window with the drawn outcome
  // written under the description, and kConto the single window.
  enum { kTre, kCasuale, kConto } finestra = kTre;
  // The last rolls of outcomes 1 and 2, read only for kCasuale. With 30 and 60, roll 30 gives
  // outcome 1, roll 60 gives outcome 2 and roll 99 gives outcome 3.
  int p1 = 0, p2 = 0;
};

// The order of the steps matters: the families write whole entries, then the random events change
// some fields of theirs, and the countdowns replace theirs altogether.
std::map<std::string, Atteso> CatalogoAtteso() {
  std::map<std::string, Atteso> atteso;
  auto da = [](int primo, int ultimo) {
    std::vector<int> numeri;
    for (int n = primo; n <= ultimo; ++n) numeri.push_back(n);
    return numeri;
  };
  auto famiglia = [&](const std::string& sigla, const std::vector<int>& numeri,
                      const char* sfondo) {
    // This replaces the entry with a picture and the defaults, so a family listed after the bounds
    // below would wipe them.
    for (int n : numeri) atteso["EV" + sigla + std::to_string(n)] = {sfondo};
  };
  famiglia("BAR", da(1, 4), "SfondoBar");
  famiglia("CAT", da(1, 4), "SfondoCatastrofe");
  famiglia("COM", da(1, 24), "SfondoCompetenza");
  famiglia("DIB", {1}, "SfondoTV");
  famiglia("GIU", {1, 2}, "SfondoGiustizia");
  famiglia("MAF", {1, 2, 3}, "sfondoMafia");
  famiglia("NOT", da(1, 6), "SfondoNotizie");
  // The gaps are deliberate data: 2, 4, 12 and 14 are not expected. The families add up to 4 + 4 +
  // 24 + 1 + 2 + 3 + 6 + 16 + 17 = 77.
  famiglia("POL", {1, 3, 5, 6, 7, 8, 9, 10, 11, 13, 15, 16, 17, 18, 19, 20}, "SfondoPolitica");
  famiglia("SOC", da(2, 18), "SfondoSocial");
  const std::pair<const char*, std::pair<int, int>> casuali[] = {
      {"EVBAR1", {30, 60}}, {"EVCAT1", {30, 60}}, {"EVCAT2", {30, 60}},
      {"EVCAT3", {30, 60}}, {"EVCAT4", {30, 60}}, {"EVMAF3", {30, 65}},
      {"EVPOL9", {70, 99}}, {"EVSOC3", {30, 60}}, {"EVSOC11", {40, 60}}};
  // Each code here already has an entry from its family, so its picture stays. A code outside the
  // families would be added with no picture and break the count.
  for (const auto& [codice, soglie] : casuali) {
    atteso[codice].finestra = Atteso::kCasuale;
    atteso[codice].p1 = soglie.first;
    atteso[codice].p2 = soglie.second;
  }
  for (const char* codice : {"EVPOL16", "EVSOC14"})
    atteso[codice] = {"SfondoEsito", Atteso::kConto};
  return atteso;
}

// A set hides duplicates, so the size of the catalogue is checked as well as its codes: 77 entries
// with 77 different codes leave no room for one listed twice.
TEST_F(Archivio, TheCatalogueHoldsTheSeventySevenEvents) {
  std::set<std::string> codici;
  for (const VoceCatalogo& voce : Catalogo()) codici.emplace(voce.codice);
  std::set<std::string> attesi;
  for (const auto& [codice, atteso] : CatalogoAtteso()) attesi.insert(codice);
  EXPECT_EQ(Catalogo().size(), 77u);
  EXPECT_EQ(codici, attesi);
}

TEST_F(Archivio, EveryCodeOpensItsWindowWithItsTextsPictureAndBounds) {
  ev->lingua = "ENG";
  ev->GiornoDiGioco = 7;
  ev->comppol = 45;  // the scandal's first variant
  for (const auto& [codice, atteso] : CatalogoAtteso()) {
    SCOPED_TRACE(codice);
    // A random event is opened once per outcome its bounds allow, at each outcome's last roll.
    std::vector<std::pair<int, int>> tiri = {{0, 0}};
    if (atteso.finestra == Atteso::kCasuale) {
      tiri = {{atteso.p1, 1}};
      if (atteso.p2 > atteso.p1) tiri.push_back({atteso.p2, 2});
      // EVPOL9 has 99 as its second bound, so it gets only rolls 70 and 99. EVBAR1 gets 30, 60 and
      // 99.
      if (atteso.p2 < 99) tiri.push_back({99, 3});
    }
    for (const auto& [tiro, esito] : tiri) {
      Riprendi();
      // A forced roll waits in the queue until something draws, so none is forced for an event
      // without bounds, where it could reach a later draw.
      if (tiro > 0) g.p().random().Force(tiro);
      ev->Archivio(codice);
      EXPECT_TRUE(ev->Pausa);
      EXPECT_EQ(g.Log().front(), codice);
      // The variant shows in EventoAttivo and in the outcome's text. The log, title and
      // description keep the plain code, so roll 99 shows EVPOL9_D followed by EVPOL9_1_2.
      const std::string attivo = codice == "EVPOL9" ? "EVPOL9_1" : codice;
      EXPECT_EQ(ev->EventoAttivo, attivo);
      if (atteso.finestra == Atteso::kConto) {
        EXPECT_TRUE(g.Nodo("Eventi.EventoSingolo").active());
        EXPECT_FALSE(g.Nodo("Eventi.Evento").active());
        EXPECT_EQ(g.Nodo("Eventi.EventoSingolo").picture(), atteso.sfondo);
        EXPECT_EQ(Testo("Eventi.TitoloUnico"), Discorso(codice + "_T"));
        continue;
      }
      EXPECT_TRUE(g.Nodo("Eventi.Evento").active());
      EXPECT_EQ(g.Nodo("Eventi.Evento").picture(), atteso.sfondo);
      EXPECT_EQ(Testo("Eventi.TitoloMultiplo"), "Day 7 " + Discorso(codice + "_T"));
      if (atteso.finestra == Atteso::kTre) {
        EXPECT_EQ(Testo("Eventi.DescrizioneMultipla"), Discorso(codice + "_D"));
        for (int n = 1; n <= 3; ++n)
          EXPECT_EQ(Testo("Eventi.TestoScelta" + std::to_string(n)),
                    Discorso(codice + "_" + std::to_string(n)));
      } else {
        EXPECT_EQ(Testo("Eventi.DescrizioneMultipla"),
                  Discorso(codice + "_D") + "\n" + Discorso(attivo + "_" + std::to_string(esito)))
            << "roll " << tiro;
      }
    }
  }
}

TEST_F(Archivio, ACodeOutsideTheCatalogueOnlyPausesAndIsRecorded) {
  // The SOC family starts at 2, which makes this a well-formed code with no entry.
  ev->Archivio("EVSOC1");
  EXPECT_TRUE(ev->Pausa);
  EXPECT_EQ(ev->EventoAttivo, "EVSOC1");
  EXPECT_THAT(g.Log(), ElementsAre("EVSOC1"));
  EXPECT_FALSE(g.Nodo("Eventi.Evento").active());
  EXPECT_FALSE(g.Nodo("Eventi.EventoSingolo").active());
}

TEST_F(Archivio, TheScandalVariantFollowsPoliticalCompetenceWhenItOpens) {
  // Both limits belong to the lower band: 30 still gives variant 2 and 60 still gives variant 1,
  // while half a point more moves to the next.
  const std::pair<float, const char*> casi[] = {{0, "EVPOL9_2"},
                                                {30, "EVPOL9_2"},
                                                {30.5f, "EVPOL9_1"},
                                                {60, "EVPOL9_1"},
                                                {60.5f, "EVPOL9_3"}};
  for (const auto& [comppol, variante] : casi) {
    Riprendi();
    ev->comppol = comppol;
    g.p().random().Force(80);  // the second outcome: no effects
    ev->Archivio("EVPOL9");
    EXPECT_EQ(ev->EventoAttivo, variante) << comppol;
    EXPECT_EQ(ev->comppol, comppol);
  }
}

// The outcome takes competence from 55 to 65, past the limit of 60 where variant 3 begins. The
// active event must stay variant 1, and the single message and the single rise of 10 show that the
// event was not opened again under the new value.
TEST_F(Archivio, AScandalOutcomeThatRaisesCompetenceAppliesOnce) {
  ev->comppol = 55;
  ev->fazione = 0;
  g.p().random().Force(1);
  // Reading the messages empties them, so the count below covers this opening alone.
  g.Popups();
  ev->Archivio("EVPOL9");
  EXPECT_EQ(ev->EventoAttivo, "EVPOL9_1");
  EXPECT_EQ(ev->comppol, 65);
  EXPECT_EQ(ev->fazione, 5);
  EXPECT_EQ(g.Popups().size(), 1u);
  EXPECT_THAT(g.Log(), ElementsAre("EVPOL9"));
  EXPECT_TRUE(g.Nodo("Eventi.Evento").active());
}

TEST_F(Archivio, ThePactsPriceLowersThePlanetAndIndustryBeforeTheOutcome) {
  ev->terra = 10;
  ev->aria = ev->acqua = 50;
  ev->industrieEnergia = 40;
  ev->denaro = 2000;
  g.p().random().Force(10);  // outcome 1: a lawyer for 500
  g.Popups();
  ev->Archivio("EVMAF3");
  // 10 - 15 is kept as -5: opening the event does not limit the field, only the slider's display.
  // LimiteInt brings the field itself to 0 further down.
  EXPECT_EQ(ev->terra, -5);
  EXPECT_EQ(ev->aria, 35);
  EXPECT_EQ(ev->acqua, 35);
  EXPECT_EQ(ev->industrieEnergia, 25);
  EXPECT_EQ(g.Nodo("GameManager.terra").value(), 0);  // the slider shows its limit
  EXPECT_EQ(g.Nodo("GameManager.industrialeEnergetico").value(), 25);
  // The order is part of the check: the price is announced first, then the outcome.
  EXPECT_THAT(g.Popups(),
              ElementsAre(Popup{1,
                                "Status aria - 15\nStatus acqua - 15\nStatus terra - 15\n"
                                "Industria ed energia peggiorano"},
                          Popup{1, "Denaro - 500"}));
  ev->LimiteInt();
  EXPECT_EQ(ev->terra, 0);
}

TEST_F(Archivio, TheEmptyDayOnlyShowsItsYellowMessage) {
  // Each message is tried at the first and last roll of its band: 1 to 5, 6 to 10, 11 to 15 and 16
  // to 19.
  const std::pair<int, const char*> casi[] = {{1, "VUOTO1"},  {5, "VUOTO1"},  {6, "VUOTO2"},
                                              {10, "VUOTO2"}, {11, "VUOTO3"}, {15, "VUOTO3"},
                                              {16, "VUOTO4"}, {19, "VUOTO4"}};
  // An earlier event is left active so that the checks below can show the empty day does not
  // replace it.
  ev->EventoAttivo = "EVCOM3";
  g.Popups();
  for (const auto& [tiro, frase] : casi) {
    g.p().random().Force(tiro);
    ev->ArchivioGiorniVuoti();
    EXPECT_THAT(g.Popups(), ElementsAre(Popup{2, ev->Dizionario(frase)})) << tiro;
  }
  EXPECT_FALSE(ev->Pausa);
  EXPECT_EQ(ev->EventoAttivo, "EVCOM3");
  EXPECT_FALSE(g.Nodo("Eventi.Evento").active());
  EXPECT_FALSE(g.Nodo("Eventi.EventoSingolo").active());
  EXPECT_TRUE(g.Log().empty());
}

TEST_F(Archivio, TheFriendsEveningCanNameEachOfTheSixFriends) {
  const char* amici[] = {"Corvin", "Teodoro", "Osric", "Silvano", "Ruggero", "Ansgar"};
  for (int i = 0; i < 6; ++i) {
    Riprendi();
    // The roll is used as a position counted from 0, so the order of the names above must match
    // the game's.
    g.p().random().Force(i);
    ev->Archivio("EVBAR2");
    EXPECT_EQ(ev->amico, amici[i]);
    EXPECT_NE(Testo("Eventi.DescrizioneMultipla").find(amici[i]), std::string::npos) << amici[i];
  }
}

TEST_F(Archivio, LearningAboutPollutionOpensAnyOfTheTwentyFourQuestions) {
  // The two ends of the range stand for the rest. A forced roll outside the draw's range is
  // refused, so a range one short at either end would not honour it.
  for (int n : {1, 24}) {
    Riprendi();
    g.p().random().Force(n);
    ev->ImparaInquinamento();
    EXPECT_EQ(ev->EventoAttivo, "EVCOM" + std::to_string(n));
    EXPECT_TRUE(g.Nodo("Eventi.Evento").active());
  }
}

}  // namespace
}  // namespace risveglio
