// The event windows are modal: a decision pressed while one is open does nothing.
#include <gtest/gtest.h>

#include "core/eventi.h"
#include "game/partita_locale.h"

namespace risveglio {
namespace {

TEST(FinestreModali, ADecisionThroughAnOpenWindowIsIgnored) {
  for (const char* finestra : {"Eventi.Evento", "Eventi.EventoSingolo"}) {
    SCOPED_TRACE(finestra);
    // Each window gets a game of its own, so the first pass cannot affect the second.
    PartitaLocale p;
    p.Load(1);
    Eventi& ev = *Eventi::instance;
    // The window is shown directly, without an event, so the clock is not paused and Pausa must
    // still be false afterwards.
    p.scene()->FindNode(finestra)->SetActive(true);
    const float denaro = ev.denaro;
    const std::string prossima = ev.DataSettimanaProssima;

    // Press returns true even though the decision is ignored, so its result alone does not tell
    // whether one was taken.
    ASSERT_TRUE(p.Press("Eventi.Decisione", "DEBAR"));
    ASSERT_TRUE(p.Press("SchedaAmbizioni.Scelta", "1"));

    EXPECT_TRUE(p.scene()->FindNode(finestra)->active());
    EXPECT_FALSE(ev.Pausa);
    EXPECT_EQ(ev.denaro, denaro);
    EXPECT_EQ(ev.DataSettimanaProssima, prossima);
  }
}

// The counterpart of the test above: the same DEBAR press now costs denaro, so the unchanged
// amount there is owed to the open window.
TEST(FinestreModali, WithNoWindowOpenTheDecisionIsTaken) {
  PartitaLocale p;
  p.Load(1);
  const float denaro = Eventi::instance->denaro;
  ASSERT_TRUE(p.Press("Eventi.Decisione", "DEBAR"));
  EXPECT_LT(Eventi::instance->denaro, denaro);
}

}  // namespace
}  // namespace risveglio
