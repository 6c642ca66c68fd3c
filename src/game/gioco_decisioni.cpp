#include "game/gioco_decisioni.h"

#include "character/ambizioni.h"
#include "game/pezzi_scena.h"

namespace risveglio {

using engine::Node;
using engine::NodeKind;

namespace {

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
