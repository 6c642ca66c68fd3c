/*
 * Checks the sliding panels through the same named controls that the scene's buttons use. Opening
 * or closing a panel flips its own animator switch, swaps its buttons, and flips one switch of the
 * planet shared by all the panels. Hiding a panel is a separate action on its node and does not
 * open it.
 */
#include "scene/schede.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "game/partita_locale.h"

namespace risveglio {
namespace {

class SchedeTest : public ::testing::Test {
 protected:
  void SetUp() override { p.Load(1); }
  // Throws because a fatal googletest assertion cannot be used in a function that returns a value;
  // the exception fails the test instead of dereferencing null.
  engine::Node& Nodo(std::string_view nome) {
    engine::Node* nodo = p.scene()->FindNode(nome);
    if (nodo == nullptr) throw std::runtime_error("no widget " + std::string(nome));
    return *nodo;
  }
  bool Interruttore(std::string_view animator, std::string_view nome) {
    return p.scene()->FindAnimator(animator)->GetBool(nome);
  }
  bool Aperta(const std::string& scheda) { return Interruttore(scheda + ".animator", "Click"); }
  bool PianetaDiLato() { return Interruttore("SpostaPianeta.animator", "Sposta"); }
  // A failed ASSERT here returns from this helper only: the test goes on, already marked as
  // failed.
  void Premi(const std::string& controllo) { ASSERT_TRUE(p.Press(controllo)) << controllo; }

  PartitaLocale p;
};

TEST_F(SchedeTest, APanelButtonPressedTwiceSlidesInAndOutAndLeavesThePlanet) {
  for (const std::string scheda : {"SpostamentoSchedaDecisioni", "SpostamentoSchedaPersonaggio"}) {
    SCOPED_TRACE(scheda);
    engine::Node& bottone = Nodo(scheda + ".btn_decisioni");
    ASSERT_TRUE(bottone.active());
    Premi(scheda + ".ApriChiudi");
    EXPECT_TRUE(Aperta(scheda));
    EXPECT_TRUE(PianetaDiLato());
    EXPECT_FALSE(bottone.active());
    Premi(scheda + ".ApriChiudi");
    EXPECT_FALSE(Aperta(scheda));
    EXPECT_FALSE(PianetaDiLato());
    EXPECT_TRUE(bottone.active());
  }
}

TEST_F(SchedeTest, TwoPanelsOutBringThePlanetBackToTheMiddle) {
  Premi("SpostamentoSchedaDecisioni.ApriChiudi");
  Premi("SpostamentoSchedaPersonaggio.ApriChiudi");
  EXPECT_TRUE(Aperta("SpostamentoSchedaDecisioni"));
  EXPECT_TRUE(Aperta("SpostamentoSchedaPersonaggio"));
  // The planet's switch is flipped by each press, not derived from the open panels: off, on, off,
  // although both panels are still out.
  EXPECT_FALSE(PianetaDiLato());
}

TEST_F(SchedeTest, TheThirdPanelsTwoButtonsFlipEachOnItsOwn) {
  engine::Node &btn1 = Nodo("SpostamentoSchede.btn1"), &btn2 = Nodo("SpostamentoSchede.btn2");
  ASSERT_TRUE(btn1.active());
  ASSERT_FALSE(btn2.active());
  Premi("SpostamentoSchede.ApriChiudi");
  EXPECT_FALSE(btn1.active());
  EXPECT_TRUE(btn2.active());
  EXPECT_TRUE(Aperta("SpostamentoSchede"));
  EXPECT_TRUE(PianetaDiLato());
}

TEST_F(SchedeTest, AppariScompariFlipsThePanelItself) {
  for (const std::string scheda :
       {"SpostamentoSchedaDecisioni", "SpostamentoSchedaPersonaggio", "SpostamentoSchede"}) {
    SCOPED_TRACE(scheda);
    Premi(scheda + ".AppariScompari");
    EXPECT_FALSE(Nodo(scheda).active());
    // The press is still accepted while the panel's node is inactive, which is how a hidden panel
    // comes back.
    Premi(scheda + ".AppariScompari");
    EXPECT_TRUE(Nodo(scheda).active());
    EXPECT_FALSE(Aperta(scheda));
  }
}

}  // namespace
}  // namespace risveglio
