// The two event windows: the day prefix, the outcome roll of a random event, the toggle of the
// event window and the "OK" button that always lets the clock run.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/partita_di_prova.h"

namespace risveglio {
namespace {

using ::testing::ElementsAre;

// The tests call the window methods directly or press buttons by node name, then read texts,
// pictures and visibility back from the nodes.
class Finestre : public ::testing::Test {
 protected:
  void SetUp() override {
    ev = &g.Carica();
    // Empties the log of what loading wrote, so that a test can compare the whole list with its
    // own entries.
    g.Log();
  }
  std::string Testo(std::string_view nome) { return g.Nodo(nome).text(); }
  bool Visibile(std::string_view nome) { return g.Nodo(nome).active(); }

  prova::Partita g;
  Eventi* ev = nullptr;
};

TEST_F(Finestre, TitlesOfTheEventWindowCarryTheDayPrefixAndTheSingleWindowNone) {
  // The prefix follows the language, and the expected "Day" needs the English one.
  ev->lingua = "ENG";
  for (int giorno : {0, 12}) {
    ev->GiornoDiGioco = giorno;
    g.Nodo("Eventi.Evento").SetActive(false);
    ev->SceltaEvento("Evening with friends", "d", "a", "b", "c", Eventi::SfondoBar);
    EXPECT_EQ(Testo("Eventi.TitoloMultiplo"),
              "Day " + std::to_string(giorno) + " Evening with friends");
  }
  ev->FinalCountdown("Wireless beer", "d", "", "", "", Eventi::SfondoBar);
  EXPECT_EQ(Testo("Eventi.TitoloUnico"), "Wireless beer");
}

TEST_F(Finestre, SceltaEventoFillsTheWindowAndLogsWhetherItWasVisible) {
  ev->SceltaEvento("T", "D", "1", "2", "3", Eventi::SfondoNotizie);
  EXPECT_TRUE(Visibile("Eventi.Evento"));
  EXPECT_EQ(g.Nodo("Eventi.Evento").picture(), "SfondoNotizie");
  EXPECT_EQ(Testo("Eventi.DescrizioneMultipla"), "D");
  EXPECT_EQ(Testo("Eventi.TestoScelta1"), "1");
  EXPECT_EQ(Testo("Eventi.TestoScelta2"), "2");
  EXPECT_EQ(Testo("Eventi.TestoScelta3"), "3");

  // Toggled, not shown: on a visible window it hides it, holding the new texts.
  ev->SceltaEvento("T2", "D2", "x", "y", "z", Eventi::SfondoTV);
  EXPECT_FALSE(Visibile("Eventi.Evento"));
  EXPECT_EQ(Testo("Eventi.DescrizioneMultipla"), "D2");
  EXPECT_EQ(Testo("Eventi.TestoScelta3"), "z");
  EXPECT_EQ(g.Nodo("Eventi.Evento").picture(), "SfondoTV");
  // Each entry is the visibility found before the toggle: hidden at the first call, visible at the
  // second.
  EXPECT_THAT(g.Log(), ElementsAre("false", "true"));
}

// The bounds are cumulative and inclusive: a roll up to p1 gives the first outcome, one above p1
// and up to p2 the second, anything higher the third. With 30 and 60, roll 60 is "due" and 61 is
// "tre". Equal bounds leave the second outcome no rolls, so with 50 and 50 a 51 goes straight to
// "tre".
TEST_F(Finestre, TheOutcomeRollChoosesExactlyOneOutcomeByTheTwoBounds) {
  struct Caso {
    int p1, p2, tiro;
    const char* esito;
  };
  const Caso casi[] = {
      {30, 60, 1, "uno"},  {30, 60, 30, "uno"}, {30, 60, 31, "due"}, {30, 60, 60, "due"},
      {30, 60, 61, "tre"}, {30, 60, 99, "tre"}, {30, 99, 99, "due"}, {30, 100, 99, "due"},
      {50, 50, 50, "uno"}, {50, 50, 51, "tre"}, {0, 0, 1, "tre"},
  };
  ev->EventoAttivo = "";  // no outcome of its own: only the window
  for (const Caso& caso : casi) {
    g.Nodo("Eventi.Evento").SetActive(false);
    // RandomEvento draws the roll itself, so the value has to be forced before the call.
    g.p().random().Force(caso.tiro);
    ev->RandomEvento("T", "Descrizione", "uno", caso.p1, "due", caso.p2, "tre",
                     Eventi::SfondoSocial);
    EXPECT_EQ(Testo("Eventi.DescrizioneMultipla"), std::string("Descrizione\n") + caso.esito)
        << caso.p1 << "/" << caso.p2 << " roll " << caso.tiro;
    EXPECT_TRUE(Visibile("Eventi.Evento"));
  }
}

TEST_F(Finestre, ARandomEventWithoutOutcomesKeepsTheButtonLabels) {
  ev->SceltaEvento("T", "D", "a", "b", "c", Eventi::SfondoBar);
  g.Nodo("Eventi.Evento").SetActive(false);
  ev->EventoAttivo = "EVNOT1";
  g.p().random().Force(10);
  // The three strings passed here are outcome texts for the description, not labels. With no
  // outcome for EVNOT1, the buttons keep what SceltaEvento wrote earlier.
  ev->RandomEvento("T", "D", "uno", 30, "due", 60, "tre", Eventi::SfondoCatastrofe);
  EXPECT_TRUE(Visibile("Eventi.Evento"));
  EXPECT_EQ(g.Nodo("Eventi.Evento").picture(), "SfondoCatastrofe");
  EXPECT_EQ(Testo("Eventi.TestoScelta1"), "a");
  EXPECT_EQ(Testo("Eventi.TestoScelta3"), "c");
}

TEST_F(Finestre, OkHidesTheSingleWindowAndAlwaysLeavesTheClockRunning) {
  // Both starting values are needed: a button that merely toggled the pause would pass with true
  // and leave the clock stopped with false.
  for (bool pausa : {true, false}) {
    ev->FinalCountdown("T", "D", "", "", "", Eventi::SfondoEsito);
    EXPECT_TRUE(Visibile("Eventi.EventoSingolo"));
    EXPECT_EQ(Testo("Eventi.TestoSceltaUnica"), "OK");
    // Set after the window opens, so that whatever opening it does to the pause cannot decide the
    // result.
    ev->Pausa = pausa;
    // A press that is refused ends the test here, since the checks below would say nothing about
    // the button.
    ASSERT_TRUE(g.p().Press("Eventi.SceltaSola"));
    EXPECT_FALSE(Visibile("Eventi.EventoSingolo"));
    EXPECT_FALSE(ev->Pausa);
    EXPECT_EQ(g.Nodo("Eventi.btn_pausa").picture(), "PlaySprite");
  }
}

TEST_F(Finestre, OpeningAnEventPausesTheClockAndAnsweringItRestartsIt) {
  ev->Archivio("EVCOM2");
  EXPECT_TRUE(ev->Pausa);
  EXPECT_TRUE(Visibile("Eventi.Evento"));
  g.Frames(5);
  EXPECT_EQ(ev->ore, 0);  // paused: the counters stand still
  ASSERT_TRUE(g.p().Press("Eventi.Scelta2"));
  EXPECT_FALSE(ev->Pausa);
  EXPECT_FALSE(Visibile("Eventi.Evento"));
  // The same counter that stood at 0 through five paused frames moves by one on the first frame
  // after the answer.
  g.Frames(1);
  EXPECT_EQ(ev->ore, 1);
}

}  // namespace
}  // namespace risveglio
