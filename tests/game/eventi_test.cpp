// The world state's bounds and the pause toggle.
#include <gtest/gtest.h>

#include "support/partita_di_prova.h"

namespace risveglio {
namespace {

// Checks the bounds by calling LimiteInt directly, with no frame in between, and the pause by
// pressing its button. SetUp loads a game for each test and keeps a pointer to its Eventi, which
// is good only while g keeps that scene. The bounds test walks a table tying a statistic to its
// slider and maximum, so a further statistic is covered by adding a row.
class Limiti : public ::testing::Test {
 protected:
  void SetUp() override { ev = &g.Carica(); }
  prova::Partita g;
  Eventi* ev = nullptr;
};

struct Statistica {
  // A pointer to member, so one loop can read and write a different field of ev for each row.
  float Eventi::*campo;
  const char* slider;
  float massimo;
};
constexpr Statistica kStatistiche[] = {
    {&Eventi::terra, "GameManager.terra", 100},
    {&Eventi::aria, "GameManager.aria", 100},
    {&Eventi::acqua, "GameManager.acqua", 100},
    {&Eventi::fazione, "GameManager.fazioni", 100},
    {&Eventi::compinq, "GameManager.compinq", 100},
    {&Eventi::comppol, "GameManager.comppol", 100},
    {&Eventi::bolla, "GameManager.bolla", 100},
    {&Eventi::sponsor, "GameManager.sponsor", 100},
    {&Eventi::industrieEnergia, "GameManager.industrialeEnergetico", 100},
    {&Eventi::followers, "GameManager.followers", 10000},
};

TEST_F(Limiti, AStatisticOutOfRangeComesBackToItsBoundAndOnlyThenIsItsSliderWritten) {
  constexpr float kNonScritto = 42;  // within every range, and no case's value
  for (const Statistica& s : kStatistiche) {
    for (const float valore : {-3.f, -0.01f, 0.f, 50.f, 100.f, 150.f, 10000.f, 10000.5f, 1e9f}) {
      SCOPED_TRACE(testing::Message() << s.slider << " at " << valore);
      const float atteso = valore < 0 ? 0 : valore > s.massimo ? s.massimo : valore;
      ev->*s.campo = valore;
      engine::Node& slider = g.Nodo(s.slider);
      // The marker goes in before the call. At -3 the slider must end at 0; at 50 it must still
      // show 42, which proves it was left alone. The bounds themselves count as within range.
      slider.SetValue(kNonScritto);
      ev->LimiteInt();
      EXPECT_EQ(ev->*s.campo, atteso);
      EXPECT_EQ(slider.value(), atteso != valore ? atteso : kNonScritto);
    }
  }
}

TEST_F(Limiti, MoneyAndToxicityAreNotBounded) {
  for (const float denaro : {-500.f, 1e12f}) {
    ev->denaro = denaro;
    ev->Toxic = 150;
    ev->LimiteInt();
    EXPECT_EQ(ev->denaro, denaro);
    EXPECT_EQ(ev->Toxic, 150);
  }
}

TEST_F(Limiti, PausingTwiceRunsTheClockAgainWithThePlayPicture) {
  engine::Node& pulsante = g.Nodo("Eventi.btn_pausa");
  EXPECT_FALSE(ev->Pausa);
  ASSERT_TRUE(g.p().Press("Eventi.PausaStart"));
  EXPECT_TRUE(ev->Pausa);
  EXPECT_EQ(pulsante.picture(), "PausaSprite");
  // The bare name must reach the same toggle as the full one above.
  ASSERT_TRUE(g.p().Press("PausaStart"));
  EXPECT_FALSE(ev->Pausa);
  EXPECT_EQ(pulsante.picture(), "PlaySprite");

  const int ore2 = ev->ore2;
  g.Frames(1);
  EXPECT_EQ(ev->ore2, ore2 + 1);
}

}  // namespace
}  // namespace risveglio
