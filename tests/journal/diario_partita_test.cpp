// A whole game of ten thousand days on the real scene: its history stays within its bound, from
// the first day to the last, and so does what the save carries of it.
#include <gtest/gtest.h>

#include "core/eventi.h"
#include "game/partita_locale.h"
#include "game/scene.h"
#include "journal/diario.h"

namespace risveglio {
namespace {

TEST(DiarioPartita, TenThousandDaysKeepTheHistoryWithinItsBound) {
  constexpr int kNienteDaAprire = 26;  // a draw that opens nothing, without the bibber trait
  PartitaLocale partita;
  partita.store().SetString("LINGUA", "ITA");
  partita.Load(kScenaGioco);
  Eventi& ev = *Eventi::instance;
  while (ev.GiornoDiGioco < 10000 && !ev.GameOver) {
    if (ev.ore == 600) partita.random().Force(kNienteDaAprire);
    partita.Frames(1);
  }
  ASSERT_EQ(ev.GiornoDiGioco, 10000);
  partita.Frames(600);  // one more save
  const Diario& diario = *Diario::Attuale();
  const auto campioni = diario.storia().campioni();
  EXPECT_LE(campioni.size(), Storia::kCapienza);
  EXPECT_EQ(campioni.front().giorno, 0);
  EXPECT_EQ(campioni.back().giorno, ev.GiornoDiGioco);
  const std::string salvata = partita.store().GetString(Diario::kChiaveStoria);
  EXPECT_LT(salvata.size(), 64u * 1024);
  Storia letta;
  EXPECT_TRUE(letta.Leggi(salvata));
  EXPECT_EQ(letta.campioni().size(), campioni.size());
}

}  // namespace
}  // namespace risveglio
