// The single-choice window: results that the player does not choose, closed by "OK". The
// reckoning rules of FinalCountdown and the drawn reactions are in events/countdown*.cpp.
#include <string>

#include "core/eventi.h"
#include "core/widget.h"
#include "events/countdown.h"
#include "platform/host.h"

namespace risveglio {

namespace {

// The button's caption is a drawn entry of the exclamations, all of which read "OK".
void EtichettaOK(Eventi& ev) {
  Scrivi(ev.TestoSceltaUnica, ev.Esclamazioni[ev.host().random.Range(0, 9)]);
}

}  // namespace

void Eventi::FinalCountdown(std::string_view titolo, std::string_view descrizione,
                            std::string_view scelta1, std::string_view scelta2,
                            std::string_view scelta3, std::string_view sfondo) {
  Mostra(EventoSingolo, true);
  Scrivi(TitoloUnico, titolo);
  Scrivi(DescrizioneUnica, "");
  EtichettaOK(*this);
  std::string testo(descrizione);
  Resa(*this, testo, {scelta1, scelta2, scelta3});
  if (GameOver) testo += "\n" + Dizionario("Finito");
  Scrivi(DescrizioneUnica, testo);
  Disegna(EventoSingolo, sfondo);
}

void Eventi::EffettiRandomScelta(std::string_view titolo, std::string_view codice,
                                 std::string_view sfondo) {
  Capovolgi(EventoSingolo);
  const std::string reazione = EstraiReazione(*this, codice);
  Scrivi(TitoloUnico, titolo);
  Scrivi(DescrizioneUnica, reazione);
  EtichettaOK(*this);
  Disegna(EventoSingolo, sfondo);
  EventoAttivo.clear();
  PausaStart();
}

void Eventi::SceltaSola() {
  Mostra(EventoSingolo, false);
  // "OK" always leaves the clock running.
  Pausa = true;
  PausaStart();
}

}  // namespace risveglio
