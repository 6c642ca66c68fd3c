// Several games side by side, one per thread: each has its own instances, and two games from
// the same seed play the same.
#include "engine/game.h"

#include <gtest/gtest.h>

#include <latch>
#include <string>
#include <thread>
#include <vector>

#include "core/eventi.h"
#include "game/partita_locale.h"

namespace risveglio {
namespace {

struct Esito {
  bool propria = true;  // every frame, this thread's Eventi was this game's
  int giorni = 0;
  float aria = 0;
  std::vector<std::string> log;
};

TEST(Partite, TwoGamesOnTwoThreadsKeepTheirOwnInstancesAndPlayAlike) {
  constexpr int kPartite = 2;
  std::latch pronte(kPartite);
  std::vector<Esito> esiti(kPartite);
  std::vector<std::thread> fili;
  fili.reserve(kPartite);
  for (int n = 0; n < kPartite; ++n) {
    fili.emplace_back([&, n] {
      PartitaLocale partita(7);
      partita.Load(1);
      Eventi* proprio = Eventi::instance;
      pronte.arrive_and_wait();  // both scenes are up before either plays
      Esito& esito = esiti[n];
      for (int frame = 0; frame < 3600; ++frame) {
        partita.Frames(1);
        esito.propria &= proprio != nullptr && Eventi::instance == proprio;
        // Keep the game going through whatever the draws open.
        if (proprio && proprio->Pausa) proprio->PausaStart();
      }
      esito.giorni = proprio->GiornoDiGioco;
      esito.aria = proprio->aria;
      esito.log = partita.log().Take();
    });
  }
  for (auto& filo : fili) filo.join();
  EXPECT_EQ(Eventi::instance, nullptr);
  for (const Esito& esito : esiti) EXPECT_TRUE(esito.propria);
  EXPECT_GT(esiti[0].giorni, 30);
  EXPECT_EQ(esiti[0].giorni, esiti[1].giorni);
  EXPECT_EQ(esiti[0].aria, esiti[1].aria);
  EXPECT_EQ(esiti[0].log, esiti[1].log);
  EXPECT_FALSE(esiti[0].log.empty());
}

}  // namespace
}  // namespace risveglio
