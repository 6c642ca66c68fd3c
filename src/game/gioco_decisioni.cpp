#include "game/gioco_decisioni.h"

#include <charconv>

#include "character/ambizioni.h"

namespace risveglio {

using engine::Node;
using engine::NodeKind;

namespace {

// A press whose argument is not a whole number does nothing.
template <class Fai>
void ConNumero(std::string_view argomento, Fai fai) {
  int numero = 0;
  const auto fine = argomento.data() + argomento.size();
  const auto letto = std::from_chars(argomento.data(), fine, numero);
  if (!argomento.empty() && letto.ec == std::errc() && letto.ptr == fine) fai(numero);
}

// The event windows are modal: while one is on screen the panels under it take no presses.
// A decision pressed through an open window would otherwise toggle that window away and
// leave the game paused with nothing to answer.
bool FinestraAperta(const Eventi& ev) {
  return (ev.Evento && ev.Evento->active()) || (ev.EventoSingolo && ev.EventoSingolo->active());
}

}  // namespace

void CostruisciDecisioni(engine::Scene& s, Eventi& ev) {
  auto& scheda = s.AddComponent<SchedaAmbizioni>("SchedaAmbizioni");
  Node* ambizioni = s.FindNode("Eventi.SchedaAmbizione");
  scheda.oggetto = ambizioni;
  scheda.ambizioneinfluencer =
      &s.Add("SchedaAmbizioni.ambizioneinfluencer", NodeKind::kButton, ambizioni);
  scheda.ambizionepolitico =
      &s.Add("SchedaAmbizioni.ambizionepolitico", NodeKind::kButton, ambizioni);
  Node& tratti = s.Add("SchedaAmbizioni.PannelloTratti", NodeKind::kObject,
                       s.FindNode("SpostamentoSchedaPersonaggio"));
  tratti.SetActive(false);
  scheda.PannelloTratti = &tratti;

  // Every button of the decisions panel and the two options pass their decision code.
  s.Bind("Eventi.Decisione", [&ev](std::string_view codice) {
    if (!FinestraAperta(ev)) ev.Decisione(codice);
  });
  s.Bind("SchedaAmbizioni.AppariScompari",
         [&scheda](std::string_view) { scheda.AppariScompari(); });
  s.Bind("SchedaAmbizioni.TrattiVisibili",
         [&scheda](std::string_view) { scheda.TrattiVisibili(); });
  s.Bind("SchedaAmbizioni.Scelta", [&scheda, &ev](std::string_view argomento) {
    if (FinestraAperta(ev)) return;
    ConNumero(argomento, [&scheda](int ambizione) { scheda.Scelta(ambizione); });
  });
}

}  // namespace risveglio
