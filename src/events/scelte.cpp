// The three buttons of the event window: each resolves the active code in its table.
#include "core/eventi.h"
#include "core/testimone.h"
#include "events/risoluzione.h"

namespace risveglio {

void Eventi::Scelta1() {
  Risolvi(1);
}
void Eventi::Scelta2() {
  Risolvi(2);
}
void Eventi::Scelta3() {
  Risolvi(3);
}

void Eventi::Risolvi(int scelta) {
  // An answer the player could see; a press on a closed window resolves all the same.
  if (Testimone* testimone = Testimone::instance; testimone && Evento && Evento->active())
    testimone->Risposta(*this, scelta);
  if (Evento) Evento->SetActive(false);
  if (const RigaScelte* riga = CercaScelte(EventoAttivo))
    Esegui(scelta == 1 ? riga->scelta1 : scelta == 2 ? riga->scelta2 : riga->scelta3, *this);
  // The clock runs again, also when a drawn reaction has already restarted it.
  if (Pausa) PausaStart();
}

}  // namespace risveglio
