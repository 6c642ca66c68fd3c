// The outcome of a random event: its effects for the active code and the roll, then three
// reaction lines on the buttons.
#include <string>

#include "core/eventi.h"
#include "events/risoluzione.h"

namespace risveglio {

void Eventi::EffettiRandom(int randomico) {
  if (Evento) Evento->SetActive(!Evento->active());
  const RigaEsiti* riga = CercaEsiti(EventoAttivo);
  if (riga == nullptr || riga->esiti.empty()) return;
  const int k = EsitoPerTiro(*riga, randomico);
  const Esito& esito = riga->esiti[k - 1];
  Esegui(esito.passi, *this);
  if (!esito.reazioni) return;
  const std::string radice = std::string(riga->codice) + "_" + std::to_string(k) + ".";
  platform::Label* const bottoni[] = {TestoScelta1, TestoScelta2, TestoScelta3};
  for (int r = 1; r <= 3; ++r)
    if (bottoni[r - 1]) bottoni[r - 1]->SetText(ScelteTraduzione(radice + std::to_string(r)));
}

}  // namespace risveglio
