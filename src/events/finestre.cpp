// The two event windows: the event window with three buttons (a choice, or a drawn outcome
// followed by three reactions) and the single-choice window closed by "OK".
#include <string>

#include "core/eventi.h"
#include "core/numeri.h"
#include "platform/host.h"

namespace risveglio {

namespace {

void Scrivi(platform::Label* label, std::string_view testo) {
  if (label) label->SetText(testo);
}

}  // namespace

void Eventi::SceltaEvento(std::string_view titolo, std::string_view descrizione,
                          std::string_view scelta1, std::string_view scelta2,
                          std::string_view scelta3, std::string_view sfondo) {
  // Toggled, not shown: every caller finds the window hidden.
  const bool visibile = Evento && Evento->active();
  host().log.Write(visibile ? "true" : "false");
  if (Evento) Evento->SetActive(!visibile);
  Scrivi(TitoloMultiplo, TitoloDelGiorno(titolo));
  Scrivi(DescrizioneMultipla, descrizione);
  Scrivi(TestoScelta1, scelta1);
  Scrivi(TestoScelta2, scelta2);
  Scrivi(TestoScelta3, scelta3);
  if (Evento) Evento->SetPicture(sfondo);
}

void Eventi::RandomEvento(std::string_view titolo, std::string_view descrizione,
                          std::string_view scelta1, int prob1, std::string_view scelta2, int prob2,
                          std::string_view scelta3, std::string_view sfondo) {
  if (Evento) Evento->SetActive(!Evento->active());
  const int tiro = host().random.Range(1, 100);
  const std::string_view esito = tiro <= prob1 ? scelta1 : tiro <= prob2 ? scelta2 : scelta3;
  Scrivi(TitoloMultiplo, TitoloDelGiorno(titolo));
  Scrivi(DescrizioneMultipla, std::string(descrizione) + "\n" + std::string(esito));
  if (Evento) {
    Evento->SetPicture(sfondo);
    Evento->SetActive(false);
  }
  EffettiRandom(tiro);
}

void Eventi::SceltaSola() {
  if (EventoSingolo) EventoSingolo->SetActive(false);
  // "OK" always leaves the clock running.
  Pausa = true;
  PausaStart();
}

std::string Eventi::TitoloDelGiorno(std::string_view titolo) const {
  return Dizionario("Giorno") + Numero(GiornoDiGioco) + " " + std::string(titolo);
}

}  // namespace risveglio
