// Opening an event by its code, the empty day, and a competence question at random.
#include <string>

#include "core/eventi.h"
#include "core/testimone.h"
#include "events/apertura.h"
#include "events/catalogo.h"
#include "platform/host.h"

namespace risveglio {

void Eventi::Archivio(std::string_view codice) {
  PausaStart();
  // Set before the opening step, which may replace it with a variant's code.
  EventoAttivo = codice;
  if (Testimone* testimone = Testimone::instance) testimone->Aperto(*this, codice);
  host().log.Write(codice);
  const VoceCatalogo* voce = CercaNelCatalogo(codice);
  // A code the catalogue lacks opens no window, though it is already active and logged.
  if (voce == nullptr) return;
  if (voce->apertura) voce->apertura(*this);

  // Title and description follow the code asked for, the options the active one: EVPOL9 with a
  // comppol of 45 becomes EVPOL9_1, so the keys are EVPOL9_T and EVPOL9_D but EVPOL9_1_1 to
  // EVPOL9_1_3.
  const std::string evento(codice), attivo(EventoAttivo);
  const std::string titolo = DiscorsiTraduzione(evento + "_T"),
                    descrizione = DiscorsiTraduzione(evento + "_D"),
                    testo1 = DiscorsiTraduzione(attivo + "_1"),
                    testo2 = DiscorsiTraduzione(attivo + "_2"),
                    testo3 = DiscorsiTraduzione(attivo + "_3");
  switch (voce->finestra) {
    case Finestra::TreScelte:
      SceltaEvento(titolo, descrizione, testo1, testo2, testo3, voce->sfondo);
      break;
    case Finestra::Casuale:
      RandomEvento(titolo, descrizione, testo1, voce->p1, testo2, voce->p2, testo3, voce->sfondo);
      break;
    case Finestra::ContoAllaRovescia:
      FinalCountdown(titolo, descrizione, testo1, testo2, testo3, voce->sfondo);
      break;
  }
}

void Eventi::ArchivioGiorniVuoti() {
  // The upper bound is exclusive, so r runs from 1 to 19: five rolls for each of the first three
  // texts, four for the last.
  const int r = host().random.Range(1, 20);
  CreaInformazioni(Dizionario(r <= 5    ? "VUOTO1"
                              : r <= 10 ? "VUOTO2"
                              : r <= 15 ? "VUOTO3"
                                        : "VUOTO4"),
                   TipoPopup::Giallo);
}

// Rolls 1 to 24, the EVCOM rows of the catalogue; a row added there is drawn only once the bound
// is raised.
void Eventi::ImparaInquinamento() {
  Archivio("EVCOM" + std::to_string(host().random.Range(1, 25)));
}

namespace {

class Apertura final : public AperturaEventi {
 public:
  void Apri(Eventi& ev, std::string_view codice) const override { ev.Archivio(codice); }
  void ApriGiornoVuoto(Eventi& ev) const override { ev.ArchivioGiorniVuoti(); }
};

}  // namespace

const AperturaEventi& AperturaDalCatalogo() {
  // Static, so the returned reference stays valid for the whole run.
  static constexpr Apertura kApertura;
  return kApertura;
}

}  // namespace risveglio
