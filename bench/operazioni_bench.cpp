// The operations a player sets off now and then, apart from the ordinary frame: a choice
// resolved, a text lookup, a save and a load. Each runs on a whole game on the in-memory host.
#include <benchmark/benchmark.h>

#include "core/eventi.h"
#include "core/game_manager.h"
#include "engine/save_format.h"
#include "game/partita_locale.h"
#include "game/scene.h"
#include "text/tabelle.h"

namespace risveglio {
namespace {

// A new game, a month in.
void NuovaPartita(PartitaLocale& partita) {
  partita.store().DeleteAll();
  partita.store().SetString("LINGUA", "ITA");
  partita.Load(kScenaGioco);
  partita.Frames(3000);
  if (Eventi::instance->Pausa) partita.Press("Eventi.PausaStart");
}

// An event opened and its first button pressed: the resolution, its pop-up, the clock again.
void BM_SceltaRisolta(benchmark::State& state) {
  PartitaLocale partita;
  NuovaPartita(partita);
  Eventi& eventi = *Eventi::instance;
  if (partita.scene()->FindControl("Eventi.Scelta1", nullptr) == nullptr) {
    state.SkipWithError("Eventi.Scelta1 is not bound yet");
    return;
  }
  int aperti = 0;
  for (auto _ : state) {
    eventi.Archivio("EVNOT1");
    partita.Press("Eventi.Scelta1");
    // Now and then the pop-ups made so far run out their ten seconds, with the clock held.
    if (++aperti % 64 == 0) {
      state.PauseTiming();
      if (!eventi.Pausa) eventi.PausaStart();
      partita.Frames(601);
      eventi.PausaStart();
      partita.log().Take();
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_SceltaRisolta);

// A phrase, an event description, and a composed phrase that fills in the days played.
void BM_TestoCercato(benchmark::State& state) {
  const struct {
    text::Tabella tabella;
    const char* chiave;
  } kChiavi[] = {{text::Tabella::Dizionario, "denaro"},
                 {text::Tabella::DiscorsiTraduzione, "EVSOC14_D"},
                 {text::Tabella::Dizionario, "Finito"}};
  const auto& voce = kChiavi[state.range(0)];
  state.SetLabel(voce.chiave);
  const text::Contesto contesto{150, "Osric"};
  for (auto _ : state)
    benchmark::DoNotOptimize(text::Cerca(voce.tabella, voce.chiave, "ENG", contesto));
}
BENCHMARK(BM_TestoCercato)->DenseRange(0, 2);

// The periodic save: every key of the world state into the settings store.
void BM_Salvataggio(benchmark::State& state) {
  PartitaLocale partita;
  NuovaPartita(partita);
  for (auto _ : state) GameManager::instance->Salvataggio();
}
BENCHMARK(BM_Salvataggio);

// The saved game as the one document a file or the browser keeps, written and read back.
void BM_DocumentoScritto(benchmark::State& state) {
  PartitaLocale partita;
  NuovaPartita(partita);
  GameManager::instance->Salvataggio();
  const platform::Settings chiavi = partita.store().Entries();
  for (auto _ : state) benchmark::DoNotOptimize(engine::EncodeSave(chiavi));
}
BENCHMARK(BM_DocumentoScritto);

void BM_DocumentoLetto(benchmark::State& state) {
  PartitaLocale partita;
  NuovaPartita(partita);
  GameManager::instance->Salvataggio();
  const std::string documento = engine::EncodeSave(partita.store().Entries());
  for (auto _ : state) benchmark::DoNotOptimize(engine::DecodeSave(documento));
}
BENCHMARK(BM_DocumentoLetto);

// Continuing a saved game: the game scene built, woken and started, the save read back.
void BM_PartitaCaricata(benchmark::State& state) {
  PartitaLocale partita;
  NuovaPartita(partita);
  GameManager::instance->Salvataggio();
  for (auto _ : state) partita.Load(kScenaGioco);
}
BENCHMARK(BM_PartitaCaricata);

}  // namespace
}  // namespace risveglio
