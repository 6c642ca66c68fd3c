// The competence questions on pollution: every answer moves only the competence on pollution.
#include "events/compilazione.h"
#include "events/risoluzione.h"

namespace risveglio {

namespace {

// The change has to come before the pop-up, because Popup shows the lines already pending and then
// clears them. No trait scales compinq: Compinq(-5, Rosso) takes exactly 5. The colour is passed
// separately and does not follow from the sign.
constexpr Passi Compinq(int n, TipoPopup tipo) {
  return {Cambia{Stat::compinq, n}, Popup{tipo}};
}

// "Microplastics are an invention of the press": the conspiracy trait, named on its first gain.
constexpr Passi Complotto() {
  // PrimoGuadagno reads the counter after GuadagnaTratto has raised it: from 0 to 1 the TRCOM line
  // joins the competence line, from 1 to 2 the pop-up shows the competence line alone. Testing
  // before the gain would name the trait one gain late. Later gains still count, since each level
  // of TRCOM deepens a loss of bolla by 1.
  return {Cambia{Stat::compinq, -4}, GuadagnaTratto{"TRCOM", "Complottista"},
          Se{PrimoGuadagno("TRCOM"), {Riga{"TRCOM"}}}, Popup{Rosso}};
}

// The third buttons of EVCOM1 and EVCOM4 only show a phrase and leave compinq as it is.
constexpr Lista<RigaScelteScritta> Righe() {
  return {
      {"EVCOM1", Compinq(-5, Rosso), Compinq(+3, Verde), {PopupFrase{"finestre", Rosso}}},
      {"EVCOM2", Compinq(-5, Rosso), Compinq(+2, Verde), Compinq(+5, Verde)},
      {"EVCOM3", Compinq(+5, Verde), Compinq(+1, Verde), Compinq(-5, Rosso)},
      {"EVCOM4", Compinq(+3, Verde), Compinq(-3, Rosso), {PopupFrase{"schifo", Rosso}}},
      {"EVCOM5", Compinq(-4, Rosso), Compinq(-4, Rosso), Compinq(+2, Verde)},
      {"EVCOM6", Compinq(-2, Rosso), Compinq(+2, Verde), Compinq(-2, Rosso)},
      {"EVCOM7", Compinq(+3, Verde), Compinq(-3, Rosso), Compinq(-2, Rosso)},
      {"EVCOM8", Compinq(-2, Rosso), Compinq(+2, Verde), Compinq(-2, Rosso)},
      {"EVCOM9", Compinq(-2, Rosso), Compinq(-2, Rosso), Compinq(+2, Verde)},
      {"EVCOM10", Compinq(+2, Verde), Compinq(-2, Rosso), Compinq(-2, Rosso)},
      {"EVCOM11", Compinq(-2, Rosso), Compinq(-2, Rosso), Compinq(+2, Verde)},
      {"EVCOM12", Compinq(-2, Rosso), Compinq(+2, Verde), Compinq(-2, Rosso)},
      {"EVCOM13", Compinq(+2, Verde), Compinq(-2, Rosso), Compinq(-2, Rosso)},
      {"EVCOM14", Complotto(), Compinq(+2, Verde), Compinq(+2, Verde)},
      {"EVCOM15", Compinq(+2, Verde), Compinq(-2, Rosso), Compinq(-2, Rosso)},
      {"EVCOM16", Compinq(+2, Verde), Compinq(-2, Rosso), Compinq(-2, Rosso)},
      {"EVCOM17", Compinq(-2, Rosso), Compinq(-2, Rosso), Compinq(+2, Verde)},
      {"EVCOM18", Compinq(+2, Verde), Compinq(-2, Rosso), Compinq(-2, Rosso)},
      {"EVCOM19", Compinq(-2, Rosso), Compinq(+2, Verde), Compinq(-2, Rosso)},
      {"EVCOM20", Compinq(-2, Rosso), Compinq(+2, Verde), Compinq(-2, Rosso)},
      {"EVCOM21", Compinq(-2, Rosso), Compinq(-2, Rosso), Compinq(+2, Verde)},
      {"EVCOM22", Compinq(+2, Verde), Compinq(-1, Rosso), Compinq(-1, Rosso)},
      {"EVCOM23", Compinq(-1, Rosso), Compinq(+2, Verde), Compinq(-2, Rosso)},
      {"EVCOM24", Compinq(-2, Rosso), Compinq(+2, Verde), Compinq(-3, Rosso)},
  };
}

}  // namespace

std::span<const RigaScelte> ScelteCompetenza() {
  // The span points into constant data built from Righe, so callers may keep it. Equal lists, such
  // as the many Compinq(-2, Rosso), are held once.
  return Compilata<Righe>::righe;
}

}  // namespace risveglio
