// The outcomes of the catalogue's random events: effects, pop-ups and reaction lines by roll.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/partita_di_prova.h"

namespace risveglio {
namespace {

using prova::Popup;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Every test drives one outcome through Esito and then reads the result from the game `g`:
// statistics, panel sliders, requested pop-ups, achievement keys and button labels. `ev` points
// into the game loaded by SetUp, so it is valid only while `g` lives.
class Esiti : public ::testing::Test {
 protected:
  void SetUp() override {
    ev = &g.Carica();
    ev->followers = 1000;
    ev->bolla = ev->aria = ev->acqua = ev->terra = ev->comppol = ev->fazione = 50;
    ev->denaro = 10000;
    // Popups() and Chiavi() hand over what has gathered since their previous call. Calling them
    // here discards what loading produced, so each test sees only its own.
    g.Popups();
    g.Chiavi();
  }
  // The outcome of `codice` for a roll, as RandomEvento hands it over.
  void Esito(std::string_view codice, int tiro) {
    // Hidden first, so that an active window afterwards proves this outcome opened it and not an
    // earlier one.
    g.Nodo("Eventi.Evento").SetActive(false);
    // EffettiRandom receives only the roll and finds the event through EventoAttivo, so the code
    // must be set before the call.
    ev->EventoAttivo = codice;
    ev->EffettiRandom(tiro);
  }
  std::vector<std::string> Bottoni() {
    return {g.Nodo("Eventi.TestoScelta1").text(), g.Nodo("Eventi.TestoScelta2").text(),
            g.Nodo("Eventi.TestoScelta3").text()};
  }
  // `radice` is the event code plus the outcome number: "EVBAR1_1" looks up "EVBAR1_1.1" to
  // "EVBAR1_1.3", in button order.
  std::vector<std::string> Reazioni(const std::string& radice) {
    return {ev->ScelteTraduzione(radice + ".1"), ev->ScelteTraduzione(radice + ".2"),
            ev->ScelteTraduzione(radice + ".3")};
  }

  prova::Partita g;
  Eventi* ev = nullptr;
};

TEST_F(Esiti, EachOutcomeMovesItsStatisticAndShowsItsReactions) {
  struct Caso {
    const char* codice;
    int tiro;
    // Only this statistic is measured. A second one moved by the same outcome, such as fazione in
    // EVPOL9_1, shows up just in the pop-up text.
    float Eventi::*stat;
    float variazione;
    std::vector<Popup> popups;
    int esito;
  };
  // Several rows sit on both sides of a bound, which belongs to the lower outcome: EVBAR1 gives
  // outcome 1 at 30 and outcome 2 at 31, EVPOL9_1 changes between 70 and 71.
  const Caso casi[] = {
      {"EVBAR1", 30, &Eventi::followers, +10, {{3, "Followers + 10"}}, 1},
      {"EVBAR1", 31, &Eventi::followers, -100, {{1, "Followers - 100"}}, 2},
      {"EVBAR1", 61, &Eventi::followers, 0, {}, 3},
      {"EVCAT1", 45, &Eventi::acqua, -10, {{1, "Status acqua - 10"}}, 2},
      {"EVCAT1", 99, &Eventi::acqua, -5, {{1, "Status acqua - 5"}}, 3},
      {"EVCAT2", 1, &Eventi::bolla, 0, {{3, "Nessuna conseguenza fortunatamente"}}, 1},
      {"EVCAT2", 60, &Eventi::bolla, 0, {{1, "La gente ha paura"}}, 2},
      {"EVCAT2", 61, &Eventi::bolla, +5, {{3, "Sfera di conoscenza + 5"}}, 3},
      {"EVCAT3", 31, &Eventi::terra, -10, {{1, "Status terra - 10"}}, 2},
      {"EVCAT4", 31, &Eventi::aria, -6, {{1, "Status aria - 6"}}, 2},
      {"EVCAT4", 61, &Eventi::aria, -5, {{1, "Status aria - 5"}}, 3},
      {"EVMAF3", 30, &Eventi::denaro, -500, {{1, "Denaro - 500"}}, 1},
      {"EVPOL9_1",
       70,
       &Eventi::comppol,
       +10,
       {{3, "Fazione pro ambiente + 5\nCompetenza politica + 10"}},
       1},
      {"EVPOL9_1", 71, &Eventi::comppol, 0, {{2, "Nulla è cambiato"}}, 2},
      {"EVPOL9_3",
       1,
       &Eventi::fazione,
       +10,
       {{3, "Fazione pro ambiente + 10\nCompetenza politica + 5"}},
       1},
      {"EVPOL9_3", 99, &Eventi::fazione, 0, {{2, "Nulla è cambiato"}}, 2},
      {"EVSOC3", 45, &Eventi::bolla, 0, {}, 2},
      {"EVSOC11", 40, &Eventi::bolla, +15, {{3, "Sfera di conoscenza + 15"}}, 1},
      {"EVSOC11", 41, &Eventi::bolla, 0, {{2, "Nulla è cambiato"}}, 2},
      {"EVSOC11", 61, &Eventi::bolla, +10, {{3, "Sfera di conoscenza + 10"}}, 3},
  };
  for (const Caso& caso : casi) {
    SCOPED_TRACE(std::string(caso.codice) + " roll " + std::to_string(caso.tiro));
    // The state is not reset between rows, so the change is measured from here: followers go from
    // 1000 to 1010, then to 910.
    const float prima = ev->*caso.stat;
    Esito(caso.codice, caso.tiro);
    EXPECT_EQ(ev->*caso.stat - prima, caso.variazione);
    EXPECT_EQ(g.Popups(), caso.popups);
    EXPECT_TRUE(g.Nodo("Eventi.Evento").active());
    EXPECT_EQ(Bottoni(), Reazioni(std::string(caso.codice) + "_" + std::to_string(caso.esito)));
    EXPECT_EQ(ev->EventoAttivo, caso.codice);
  }
}

TEST_F(Esiti, FollowersAndBollaCountTheTraitsInTheChangeAndThePopup) {
  // One level of TRINF adds 100 to a gain of followers: 10 + 100 = 110, hence 1110.
  ev->TRINF = 1;
  Esito("EVBAR1", 1);
  EXPECT_EQ(ev->followers, 1110);
  EXPECT_EQ(g.Nodo("GameManager.followers").value(), 1110);
  // Each level of TRORA adds 1 to a gain of bolla: 15 + 2 = 17, and 50 + 17 = 67.
  ev->TRORA = 2;
  Esito("EVSOC11", 1);
  EXPECT_EQ(ev->bolla, 67);
  EXPECT_THAT(g.Popups(),
              ElementsAre(Popup{3, "Followers + 110"}, Popup{3, "Sfera di conoscenza + 17"}));
}

TEST_F(Esiti, TheBestLawyersCostMoreToASpendthriftAndMayBringAnInvestigation) {
  // Two levels of TRSPE add 200 to the price of 5000, so 10000 - 5200 leaves 4800.
  ev->TRSPE = 2;
  // The outcome draws a second number of its own, kept in trattoRandom: 7 brings no investigation,
  // 5 below does.
  g.p().random().Force(7);
  Esito("EVMAF3", 40);
  EXPECT_EQ(ev->denaro, 4800);
  EXPECT_EQ(g.Nodo("GameManager.denaro").text(), "4800");
  EXPECT_EQ(ev->trattoRandom, 7);
  EXPECT_EQ(ev->TRINDAC, 0);
  EXPECT_THAT(g.Popups(), ElementsAre(Popup{1, "Denaro - 5200"}));

  g.p().random().Force(5);
  Esito("EVMAF3", 65);
  EXPECT_EQ(ev->TRINDAC, 1);
  // The keys were not read after the first roll, so a single one here also shows that the first
  // roll reported none.
  EXPECT_THAT(g.Chiavi(), ElementsAre("Corruzione"));
  EXPECT_THAT(g.Popups(), ElementsAre(Popup{1, "Denaro - 5200\nSei indagato per corruzione + 1"}));
}

TEST_F(Esiti, ImmunityForNamesMayMarkThePlayer) {
  g.p().random().Force(7);
  // Rolls 70 and 99 both reach the third outcome, so the forced draw alone decides whether TRMAR
  // is gained.
  Esito("EVMAF3", 70);
  EXPECT_EQ(ev->TRMAR, 0);
  EXPECT_EQ(ev->denaro, 10000);
  EXPECT_THAT(g.Popups(), IsEmpty());
  EXPECT_EQ(Bottoni(), Reazioni("EVMAF3_3"));

  g.p().random().Force(1);
  Esito("EVMAF3", 99);
  EXPECT_EQ(ev->TRMAR, 1);
  EXPECT_THAT(g.Chiavi(), ElementsAre("Marchiato"));
  EXPECT_THAT(g.Popups(), ElementsAre(Popup{1, "Tratto marchiato + 1"}));
  // The slot's picture is named TRMARC, unlike the counter TRMAR.
  EXPECT_EQ(g.Nodo("GameManager.tratto1").picture(), "TRMARC");
}

TEST_F(Esiti, AmongTheSuspectsTheInvestigationIsCountedAgainWithoutASecondSlot) {
  // Order counts in this comparison: the investigation has a pop-up of its own, which comes before
  // the one listing the outcome's changes.
  const std::vector<Popup> popups = {
      {1, "Sei indagato per corruzione"},
      {1, "Fazione pro ambiente - 5\nCompetenza politica - 10\nSei indagato per corruzione"}};
  Esito("EVPOL9_2", 70);
  EXPECT_EQ(ev->TRINDAC, 1);
  EXPECT_EQ(ev->fazione, 45);
  EXPECT_EQ(ev->comppol, 40);
  EXPECT_EQ(g.Nodo("GameManager.comppol").value(), 40);
  EXPECT_THAT(g.Chiavi(), ElementsAre("Corruzione"));
  EXPECT_EQ(g.Popups(), popups);

  // A different roll with the same outcome. The counter rises to 2, but the key and the slot
  // belong to the first gain, so neither appears again.
  Esito("EVPOL9_2", 1);
  EXPECT_EQ(ev->TRINDAC, 2);
  EXPECT_THAT(g.Chiavi(), IsEmpty());
  EXPECT_EQ(g.Popups(), popups);
  EXPECT_FALSE(g.Nodo("GameManager.tratto2").active());
}

TEST_F(Esiti, ACodeWithoutOutcomesShowsTheWindowAndKeepsTheLabels) {
  // Gives the buttons known labels. Esito hides the window again before the outcome is run.
  ev->SceltaEvento("T", "D", "a", "b", "c", Eventi::SfondoBar);
  Esito("EVCOM1", 10);
  EXPECT_TRUE(g.Nodo("Eventi.Evento").active());
  EXPECT_THAT(Bottoni(), ElementsAre("a", "b", "c"));
  EXPECT_THAT(g.Popups(), IsEmpty());
}

}  // namespace
}  // namespace risveglio
