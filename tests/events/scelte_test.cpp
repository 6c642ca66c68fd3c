// The three buttons of the event window: the common steps around every answer, the news and
// the competence questions.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/partita_di_prova.h"

namespace risveglio {
namespace {

using prova::Popup;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Each test gets a new fixture and so a new game. ev points into g, so it must not be used once g
// is gone.
class Scelte : public ::testing::Test {
 protected:
  // Loading comes first, then the two lists are emptied: what a test reads later comes from its
  // own presses.
  void SetUp() override {
    ev = &g.Carica();
    g.Popups();
    g.Chiavi();
  }
  // Opens an event as the clock does and presses button n.
  void Rispondi(std::string_view codice, int n) {
    ev->Pausa = false;
    g.Nodo("Eventi.Evento").SetActive(false);
    ev->Archivio(codice);
    ASSERT_TRUE(g.p().Press("Eventi.Scelta" + std::to_string(n)));
  }

  prova::Partita g;
  Eventi* ev = nullptr;
};

TEST_F(Scelte, EveryAnswerClosesTheWindowAndLetsTheClockRun) {
  for (int n = 1; n <= 3; ++n) {
    Rispondi("EVCOM5", n);
    EXPECT_FALSE(g.Nodo("Eventi.Evento").active());
    EXPECT_FALSE(ev->Pausa);
    EXPECT_EQ(ev->EventoAttivo, "EVCOM5");  // kept after a direct effect
  }
  // The clock started by hand while the window was open stays running.
  ev->Archivio("EVCOM5");
  ev->PausaStart();
  ASSERT_TRUE(g.p().Press("Eventi.Scelta1"));
  EXPECT_FALSE(ev->Pausa);
}

TEST_F(Scelte, ACodeWithoutAnEntryOnlyClosesTheWindow) {
  // A random event's buttons find no entry of their own.
  g.p().random().Force(1);
  Rispondi("EVSOC3", 1);
  EXPECT_FALSE(g.Nodo("Eventi.Evento").active());
  EXPECT_FALSE(ev->Pausa);
  const float compinq = ev->compinq;
  ev->Archivio("EVCOM1");
  // The trailing space makes a code that matches no row, which shows that the lookup compares the
  // whole string.
  ev->EventoAttivo = "EVCOM1 ";
  ASSERT_TRUE(g.p().Press("Eventi.Scelta2"));
  EXPECT_FALSE(g.Nodo("Eventi.Evento").active());
  EXPECT_FALSE(ev->Pausa);
  EXPECT_EQ(ev->compinq, compinq);
  EXPECT_THAT(g.Popups(), IsEmpty());
}

TEST_F(Scelte, TheNewsHarmsOnePartOfThePlanetByAFreshRollOfOneToFour) {
  struct Caso {
    const char* codice;
    // A pointer to member, so that one loop can check the stat that is hit and the two that must
    // not move.
    float Eventi::*colpita;
    const char* frase;
  };
  const Caso casi[] = {
      {"EVNOT1", &Eventi::aria, "aria"},   {"EVNOT2", &Eventi::acqua, "acqua"},
      {"EVNOT3", &Eventi::terra, "terra"}, {"EVNOT4", &Eventi::acqua, "acqua"},
      {"EVNOT5", &Eventi::terra, "terra"}, {"EVNOT6", &Eventi::aria, "aria"},
  };
  for (const Caso& caso : casi) {
    for (int n = 1; n <= 3; ++n) {
      ev->aria = ev->acqua = ev->terra = 50;
      // Covers both ends of the range, 1 and 4, and a value between. EVNOT2 with button 2 takes
      // water from 50 to 46 and leaves air and earth at 50.
      const int tiro = n == 1 ? 1 : n == 2 ? 4 : 2;
      g.p().random().Force(tiro);
      Rispondi(caso.codice, n);
      for (float Eventi::*stat : {&Eventi::aria, &Eventi::acqua, &Eventi::terra})
        EXPECT_EQ(ev->*stat, stat == caso.colpita ? 50.f - float(tiro) : 50.f)
            << caso.codice << " button " << n;
      EXPECT_THAT(g.Popups(),
                  ElementsAre(Popup{1, ev->Dizionario(caso.frase) + " - " + std::to_string(tiro)}));
    }
  }
  EXPECT_EQ(g.Nodo("GameManager.aria").value(), 48);  // EVNOT6, button 3
}

TEST_F(Scelte, TheNewsRollIsDrawnAnewAtEachPressWithinItsRange) {
  ev->aria = ev->acqua = ev->terra = 50;
  // No roll is forced here, so just the range can be checked: each press must take between 1 and 4
  // from earth, whichever button is used.
  for (int i = 0; i < 3; ++i) {
    const float terra = ev->terra;
    Rispondi("EVNOT3", 1 + i);
    EXPECT_GE(terra - ev->terra, 1);
    EXPECT_LE(terra - ev->terra, 4);
  }
  EXPECT_EQ(ev->aria, 50);
}

TEST_F(Scelte, ACompetenceAnswerMovesOnlyCompetenceAndNamesIt) {
  ev->lingua = "ENG";
  ev->compinq = 20;
  ev->comppol = 10;
  Rispondi("EVCOM10", 2);
  EXPECT_EQ(ev->compinq, 18);
  EXPECT_EQ(g.Nodo("GameManager.compinq").value(), 18);
  EXPECT_EQ(ev->comppol, 10);
  EXPECT_THAT(g.Popups(), ElementsAre(Popup{1, "Pollution Competence - 2"}));
  Rispondi("EVCOM3", 1);
  // Expects a single line because the previous reading of the pop-ups emptied the list.
  EXPECT_THAT(g.Popups(), ElementsAre(Popup{3, "Pollution Competence + 5"}));
}

TEST_F(Scelte, TheTwoAnswersWithoutChangeShowTheirPhraseInRed) {
  ev->compinq = 20;
  Rispondi("EVCOM1", 3);
  Rispondi("EVCOM4", 3);
  EXPECT_EQ(ev->compinq, 20);
  EXPECT_THAT(g.Popups(),
              ElementsAre(Popup{1, "Apri le finestre!!"}, Popup{1, "Seriamente? Che schifo!"}));
}

TEST_F(Scelte, CompetenceMayFallBelowZeroUntilTheBounds) {
  ev->compinq = 1;
  Rispondi("EVCOM2", 1);
  // The answer takes 5 without clamping, so 1 becomes -4 until LimiteInt brings it back to 0. Code
  // that runs between the two must accept a negative competence.
  EXPECT_EQ(ev->compinq, -4);
  ev->LimiteInt();
  EXPECT_EQ(ev->compinq, 0);
}

TEST_F(Scelte, TheConspiracyAnswerGrantsTheTraitOnceAndNamesItTheFirstTime) {
  ev->compinq = 30;
  Rispondi("EVCOM14", 1);
  EXPECT_EQ(ev->TRCOM, 1);
  EXPECT_EQ(ev->compinq, 26);
  EXPECT_THAT(g.Chiavi(), ElementsAre("Complottista"));
  EXPECT_THAT(g.Popups(),
              ElementsAre(Popup{1, "Competenza inquinamento - 4\nTratto complottista"}));
  EXPECT_EQ(g.Nodo("GameManager.tratto1").picture(), "TRCOMPLOTTISTA");

  Rispondi("EVCOM14", 1);
  // The level goes on counting, while the name, the trait line and the slot belong to the first
  // gain. Competence drops by 4 both times, from 30 to 26 and then to 22.
  EXPECT_EQ(ev->TRCOM, 2);
  EXPECT_EQ(ev->compinq, 22);
  EXPECT_THAT(g.Chiavi(), IsEmpty());
  EXPECT_THAT(g.Popups(), ElementsAre(Popup{1, "Competenza inquinamento - 4"}));
  EXPECT_FALSE(g.Nodo("GameManager.tratto2").active());
}

}  // namespace
}  // namespace risveglio
