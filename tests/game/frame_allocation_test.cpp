// Once the game scene has started, an ordinary frame allocates nothing. This program's global
// operator new counts the allocations (support/allocazioni.cpp).
#include <gtest/gtest.h>

#include "core/eventi.h"
#include "game/partita_locale.h"
#include "support/allocazioni.h"

namespace risveglio {
namespace {

long AllocazioniIn(PartitaLocale& partita, int frames) {
  const long prima = prova::Allocazioni();
  partita.Frames(frames);
  return prova::Allocazioni() - prima;
}

TEST(FrameOrdinario, AllocatesNothingOnceTheSceneHasStarted) {
  PartitaLocale partita;
  partita.Load(1);
  ASSERT_NE(Eventi::instance, nullptr);
  Eventi& ev = *Eventi::instance;

  // The first day: frames 2 to 100, before any block comes due.
  partita.Frames(1);
  EXPECT_EQ(AllocazioniIn(partita, 99), 0) << "on the first day";

  // With the clock paused.
  ev.PausaStart();
  partita.Frames(1);
  EXPECT_EQ(AllocazioniIn(partita, 300), 0) << "paused";
  ev.PausaStart();

  // A later day with every block behind it and an info pop-up on screen: the sixth day's
  // frame draws an empty day, the next starts its pop-up, then ninety-eight ordinary frames.
  ev.ore2 = 100;
  ev.ore = 600;
  ev.ore4 = 300;
  ev.ore3 = 200;
  ev.Toxic = 0;
  partita.random().Force(13);
  partita.random().Force(3);
  ASSERT_GT(AllocazioniIn(partita, 2), 0) << "the count misses the pop-up made";
  ASSERT_NE(partita.scene()->FindNode("Eventi.informazioni(Clone)"), nullptr);
  EXPECT_EQ(AllocazioniIn(partita, 98), 0) << "after the event block";
}

}  // namespace
}  // namespace risveglio
