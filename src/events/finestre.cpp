// The event window: a title, a description and three buttons, showing either a choice or a
// drawn outcome followed by three reactions. The single-choice window is finestra_singola.cpp.
#include <string>

#include "core/eventi.h"
#include "core/numeri.h"
#include "core/widget.h"
#include "platform/host.h"

namespace risveglio {

void Eventi::SceltaEvento(std::string_view titolo, std::string_view descrizione,
                          std::string_view scelta1, std::string_view scelta2,
                          std::string_view scelta3, std::string_view sfondo) {
  // Toggled, not shown: every caller finds the window hidden.
  const bool visibile = Evento && Evento->active();
  host().log.Write(visibile ? "true" : "false");
  Mostra(Evento, !visibile);
  Scrivi(TitoloMultiplo, TitoloDelGiorno(titolo));
  Scrivi(DescrizioneMultipla, descrizione);
  Scrivi(TestoScelta1, scelta1);
  Scrivi(TestoScelta2, scelta2);
  Scrivi(TestoScelta3, scelta3);
  Disegna(Evento, sfondo);
}

void Eventi::RandomEvento(std::string_view titolo, std::string_view descrizione,
                          std::string_view scelta1, int prob1, std::string_view scelta2, int prob2,
                          std::string_view scelta3, std::string_view sfondo) {
  Capovolgi(Evento);
  const int tiro = host().random.Range(1, 100);
  const std::string_view esito = tiro <= prob1 ? scelta1 : tiro <= prob2 ? scelta2 : scelta3;
  Scrivi(TitoloMultiplo, TitoloDelGiorno(titolo));
  Scrivi(DescrizioneMultipla, std::string(descrizione) + "\n" + std::string(esito));
  Disegna(Evento, sfondo);
  // Hidden again: the outcome's own toggle shows it.
  Mostra(Evento, false);
  EffettiRandom(tiro);
}

std::string Eventi::TitoloDelGiorno(std::string_view titolo) const {
  return Dizionario("Giorno") + Numero(GiornoDiGioco) + " " + std::string(titolo);
}

}  // namespace risveglio
