// The cost of the frame tick on a whole new game on the in-memory host: an ordinary frame, the
// sixth day's frame on which every block runs, and a full 600-frame stretch. The draws are
// forced to a roll that opens nothing, so the clock keeps running and no window is left open.
#include <benchmark/benchmark.h>

#include "core/eventi.h"
#include "game/partita_locale.h"
#include "game/scene.h"
#include "support/allocazioni.h"

namespace risveglio {
namespace {

constexpr int kNienteDaAprire = 26;  // without the bibber trait

Eventi& NuovaPartita(PartitaLocale& partita) {
  partita.Load(kScenaGioco);
  partita.Frames(1);
  return *Eventi::instance;
}

void Contatori(Eventi& ev, int ore2, int ore, int ore4, int ore3) {
  ev.ore2 = ore2;
  ev.ore = ore;
  ev.ore4 = ore4;
  ev.ore3 = ore3;
}

// Frames 1 to 98 of a day over and over: no block comes due. Also shows the allocations made
// per frame, which should be none.
void BM_FrameOrdinario(benchmark::State& state) {
  PartitaLocale partita;
  Eventi& ev = NuovaPartita(partita);
  int frame = 0;
  const long prima = prova::Allocazioni();
  for (auto _ : state) {
    partita.game().Frame();
    if (++frame == 97) {
      frame = 0;
      Contatori(ev, 1, 1, 1, 1);
    }
  }
  state.counters["allocations"] =
      benchmark::Counter(double(prova::Allocazioni() - prima), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FrameOrdinario);

// The frame on which the day, the event block (save, draw, bounds), the industry and the
// planet all come due.
void BM_FrameDelSestoGiorno(benchmark::State& state) {
  PartitaLocale partita;
  Eventi& ev = NuovaPartita(partita);
  for (auto _ : state) {
    state.PauseTiming();
    Contatori(ev, 100, 600, 300, 200);
    partita.random().Force(kNienteDaAprire);
    state.ResumeTiming();
    partita.game().Frame();
  }
}
BENCHMARK(BM_FrameDelSestoGiorno);

// Six days of running frames: six day advances, one event block, two industry blocks and
// three planet blocks; the time per frame is shown as well.
void BM_SeiGiorni(benchmark::State& state) {
  PartitaLocale partita;
  Eventi& ev = NuovaPartita(partita);
  for (auto _ : state) {
    state.PauseTiming();
    if (ev.Pausa || ev.GameOver) {
      state.SkipWithError("the clock stopped");
      break;
    }
    partita.random().Force(kNienteDaAprire);
    state.ResumeTiming();
    for (int frame = 0; frame < 600; ++frame) partita.game().Frame();
  }
  state.counters["per_frame"] = benchmark::Counter(
      600, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SeiGiorni);

}  // namespace
}  // namespace risveglio
