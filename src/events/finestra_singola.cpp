// The single-choice window: results that the player does not choose, closed by "OK".
// Placeholder frame: the reckoning rules of FinalCountdown (by EventoAttivo) and the drawn
// reaction lines of EffettiRandomScelta come with the countdown family.
#include <string>

#include "core/eventi.h"
#include "platform/host.h"

namespace risveglio {

namespace {

void Scrivi(platform::Label* label, std::string_view testo) {
  if (label) label->SetText(testo);
}

}  // namespace

void Eventi::FinalCountdown(std::string_view titolo, std::string_view descrizione,
                            std::string_view, std::string_view, std::string_view,
                            std::string_view sfondo) {
  if (EventoSingolo && !EventoSingolo->active()) EventoSingolo->SetActive(true);
  Scrivi(TitoloUnico, titolo);
  Scrivi(DescrizioneUnica, "");
  Scrivi(TestoSceltaUnica, Esclamazioni[host().random.Range(0, 9)]);
  std::string testo(descrizione);
  if (GameOver) testo += "\n" + Dizionario("Finito");
  Scrivi(DescrizioneUnica, testo);
  if (EventoSingolo) EventoSingolo->SetPicture(sfondo);
}

void Eventi::EffettiRandomScelta(std::string_view titolo, std::string_view,
                                 std::string_view sfondo) {
  if (EventoSingolo) EventoSingolo->SetActive(!EventoSingolo->active());
  Scrivi(TitoloUnico, titolo);
  Scrivi(DescrizioneUnica, "");
  Scrivi(TestoSceltaUnica, Esclamazioni[host().random.Range(0, 9)]);
  if (EventoSingolo) EventoSingolo->SetPicture(sfondo);
  EventoAttivo.clear();
  PausaStart();
}

}  // namespace risveglio
