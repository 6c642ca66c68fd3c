// The single-choice window: results that the player does not choose, closed by "OK". The
// reckoning rules of FinalCountdown and the drawn reactions are in events/countdown*.cpp.
#include <string>

#include "core/eventi.h"
#include "events/countdown.h"
#include "platform/host.h"

namespace risveglio {

namespace {

void Scrivi(platform::Label* label, std::string_view testo) {
  if (label) label->SetText(testo);
}

}  // namespace

void Eventi::FinalCountdown(std::string_view titolo, std::string_view descrizione,
                            std::string_view scelta1, std::string_view scelta2,
                            std::string_view scelta3, std::string_view sfondo) {
  if (EventoSingolo && !EventoSingolo->active()) EventoSingolo->SetActive(true);
  Scrivi(TitoloUnico, titolo);
  Scrivi(DescrizioneUnica, "");
  Scrivi(TestoSceltaUnica, Esclamazioni[host().random.Range(0, 9)]);
  std::string testo(descrizione);
  Resa(*this, testo, {scelta1, scelta2, scelta3});
  if (GameOver) testo += "\n" + Dizionario("Finito");
  Scrivi(DescrizioneUnica, testo);
  if (EventoSingolo) EventoSingolo->SetPicture(sfondo);
}

void Eventi::EffettiRandomScelta(std::string_view titolo, std::string_view codice,
                                 std::string_view sfondo) {
  if (EventoSingolo) EventoSingolo->SetActive(!EventoSingolo->active());
  const std::string reazione = EstraiReazione(*this, codice);
  Scrivi(TitoloUnico, titolo);
  Scrivi(DescrizioneUnica, reazione);
  Scrivi(TestoSceltaUnica, Esclamazioni[host().random.Range(0, 9)]);
  if (EventoSingolo) EventoSingolo->SetPicture(sfondo);
  EventoAttivo.clear();
  PausaStart();
}

}  // namespace risveglio
