// The competence questions on pollution: every answer moves only the competence on pollution.
#include "events/compilazione.h"
#include "events/risoluzione.h"

namespace risveglio {

namespace {

// `tipo` is not derived from the sign of `n`, so the two must be kept in step by hand: the rows
// below pair gains with 3 and losses with 1.
constexpr Passi Compinq(int n, int tipo) {
  // The change comes first because Popup shows only lines already pending.
  return {Cambia{Stat::compinq, n}, Popup{tipo}};
}

// "Microplastics are an invention of the press": the conspiracy trait, named on its first gain.
constexpr Passi Complotto() {
  // GuadagnaTratto must precede the Se, which tests the counter after it has grown. On the first
  // such answer the counter is 1 and the pop-up has two lines, the change and the trait; on the
  // second it is 2 and only the change is shown.
  return {Cambia{Stat::compinq, -4}, GuadagnaTratto{"TRCOM", "Complottista"},
          Se{PrimoGuadagno("TRCOM"), {Riga{"TRCOM"}}}, Popup{1}};
}

constexpr Lista<RigaScelteScritta> Righe() {
  // The third answers of EVCOM1 and EVCOM4 are a lone PopupFrase, which shows its phrase and
  // changes no statistic.
  return {
      {"EVCOM1", Compinq(-5, 1), Compinq(+3, 3), {PopupFrase{"finestre", 1}}},
      {"EVCOM2", Compinq(-5, 1), Compinq(+2, 3), Compinq(+5, 3)},
      {"EVCOM3", Compinq(+5, 3), Compinq(+1, 3), Compinq(-5, 1)},
      {"EVCOM4", Compinq(+3, 3), Compinq(-3, 1), {PopupFrase{"schifo", 1}}},
      {"EVCOM5", Compinq(-4, 1), Compinq(-4, 1), Compinq(+2, 3)},
      {"EVCOM6", Compinq(-2, 1), Compinq(+2, 3), Compinq(-2, 1)},
      {"EVCOM7", Compinq(+3, 3), Compinq(-3, 1), Compinq(-2, 1)},
      {"EVCOM8", Compinq(-2, 1), Compinq(+2, 3), Compinq(-2, 1)},
      {"EVCOM9", Compinq(-2, 1), Compinq(-2, 1), Compinq(+2, 3)},
      {"EVCOM10", Compinq(+2, 3), Compinq(-2, 1), Compinq(-2, 1)},
      {"EVCOM11", Compinq(-2, 1), Compinq(-2, 1), Compinq(+2, 3)},
      {"EVCOM12", Compinq(-2, 1), Compinq(+2, 3), Compinq(-2, 1)},
      {"EVCOM13", Compinq(+2, 3), Compinq(-2, 1), Compinq(-2, 1)},
      {"EVCOM14", Complotto(), Compinq(+2, 3), Compinq(+2, 3)},
      {"EVCOM15", Compinq(+2, 3), Compinq(-2, 1), Compinq(-2, 1)},
      {"EVCOM16", Compinq(+2, 3), Compinq(-2, 1), Compinq(-2, 1)},
      {"EVCOM17", Compinq(-2, 1), Compinq(-2, 1), Compinq(+2, 3)},
      {"EVCOM18", Compinq(+2, 3), Compinq(-2, 1), Compinq(-2, 1)},
      {"EVCOM19", Compinq(-2, 1), Compinq(+2, 3), Compinq(-2, 1)},
      {"EVCOM20", Compinq(-2, 1), Compinq(+2, 3), Compinq(-2, 1)},
      {"EVCOM21", Compinq(-2, 1), Compinq(-2, 1), Compinq(+2, 3)},
      {"EVCOM22", Compinq(+2, 3), Compinq(-1, 1), Compinq(-1, 1)},
      {"EVCOM23", Compinq(-1, 1), Compinq(+2, 3), Compinq(-2, 1)},
      {"EVCOM24", Compinq(-2, 1), Compinq(+2, 3), Compinq(-3, 1)},
  };
}

}  // namespace

// The span refers to the compiled rows, not to what Righe returns: a Lista allocates its entries,
// and memory allocated during constant evaluation cannot outlive it.
std::span<const RigaScelte> ScelteCompetenza() {
  return Compilata<Righe>::righe;
}

}  // namespace risveglio
