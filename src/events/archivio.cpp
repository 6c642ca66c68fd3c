#include "core/eventi.h"
#include "platform/host.h"

namespace risveglio {

void Eventi::Archivio(std::string_view codice) {
  PausaStart();
  EventoAttivo = codice;
  host().log.Write(codice);
}

void Eventi::ArchivioGiorniVuoti() {
  const int r = host().random.Range(1, 20);
  CreaInformazioni(Dizionario(r <= 5    ? "VUOTO1"
                              : r <= 10 ? "VUOTO2"
                              : r <= 15 ? "VUOTO3"
                                        : "VUOTO4"),
                   2);
}

}  // namespace risveglio
