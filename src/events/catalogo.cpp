/*
 * Holds a constant table with one row per event code and finds a row by its code. Archivio makes
 * the code active, looks up its row, runs the row's opening step if it has one, and only then
 * reads the texts and opens the window. The steps therefore act on the Eventi they are given
 * before anything shows: they pick a friend, change the statistics or put a variant's code in
 * EventoAttivo. The index over the table is built at the first lookup.
 */
#include "events/catalogo.h"

#include <iterator>
#include <string>
#include <unordered_map>

#include "core/eventi.h"
#include "events/risoluzione.h"
#include "platform/host.h"

namespace risveglio {

namespace {

// Opening steps. The option texts of an event are those of the active code, so a step that
// records a variant's code also chooses the variant's texts.

// A friend in trouble, any of the six.
void ScegliAmico(Eventi& ev) {
  // Range leaves out its upper bound, so the size itself is never an index; amici must not be
  // empty.
  ev.amico = ev.amici[std::size_t(ev.host().random.Range(0, int(ev.amici.size())))];
}

// The price of the pact: toxic waste on the planet.
constexpr Passo kPatto[] = {Pianeta{-15}, Cambia{Stat::industrieEnergia, -15}, Popup{Rosso}};
// Runs while the event opens, before RandomEvento is called, so the price is paid whatever outcome
// is drawn.
void PrezzoDelPatto(Eventi& ev) {
  Esegui(kPatto, ev);
}

// The scandal touches the player according to political competence.
void VarianteScandalo(Eventi& ev) {
  // The bounds are inclusive: 30 gives EVPOL9_2, 31 and 60 give EVPOL9_1, 61 gives EVPOL9_3. These
  // variants have no rows of their own; Archivio goes on with the row of EVPOL9 it has already
  // found, so window, picture and outcome bounds stay the same.
  ev.EventoAttivo = ev.comppol <= 30 ? "EVPOL9_2" : ev.comppol <= 60 ? "EVPOL9_1" : "EVPOL9_3";
}

constexpr auto k3 = Finestra::TreScelte, kR = Finestra::Casuale, kCD = Finestra::ContoAllaRovescia;

// A code should stand in one row only, as the index keeps the first of two. Archivio reads p1 and
// p2 for kR rows alone; EVBAR2 writes them as 0 just to reach the step after them.
// ImparaInquinamento builds its codes from EVCOM1 to EVCOM24, so those rows must all remain.
constexpr VoceCatalogo kCatalogo[] = {
    {"EVBAR1", kR, Eventi::SfondoBar, 30, 60},
    {"EVBAR2", k3, Eventi::SfondoBar, 0, 0, ScegliAmico},
    {"EVBAR3", k3, Eventi::SfondoBar},
    {"EVBAR4", k3, Eventi::SfondoBar},
    {"EVCAT1", kR, Eventi::SfondoCatastrofe, 30, 60},
    {"EVCAT2", kR, Eventi::SfondoCatastrofe, 30, 60},
    {"EVCAT3", kR, Eventi::SfondoCatastrofe, 30, 60},
    {"EVCAT4", kR, Eventi::SfondoCatastrofe, 30, 60},
    {"EVCOM1", k3, Eventi::SfondoCompetenza},
    {"EVCOM2", k3, Eventi::SfondoCompetenza},
    {"EVCOM3", k3, Eventi::SfondoCompetenza},
    {"EVCOM4", k3, Eventi::SfondoCompetenza},
    {"EVCOM5", k3, Eventi::SfondoCompetenza},
    {"EVCOM6", k3, Eventi::SfondoCompetenza},
    {"EVCOM7", k3, Eventi::SfondoCompetenza},
    {"EVCOM8", k3, Eventi::SfondoCompetenza},
    {"EVCOM9", k3, Eventi::SfondoCompetenza},
    {"EVCOM10", k3, Eventi::SfondoCompetenza},
    {"EVCOM11", k3, Eventi::SfondoCompetenza},
    {"EVCOM12", k3, Eventi::SfondoCompetenza},
    {"EVCOM13", k3, Eventi::SfondoCompetenza},
    {"EVCOM14", k3, Eventi::SfondoCompetenza},
    {"EVCOM15", k3, Eventi::SfondoCompetenza},
    {"EVCOM16", k3, Eventi::SfondoCompetenza},
    {"EVCOM17", k3, Eventi::SfondoCompetenza},
    {"EVCOM18", k3, Eventi::SfondoCompetenza},
    {"EVCOM19", k3, Eventi::SfondoCompetenza},
    {"EVCOM20", k3, Eventi::SfondoCompetenza},
    {"EVCOM21", k3, Eventi::SfondoCompetenza},
    {"EVCOM22", k3, Eventi::SfondoCompetenza},
    {"EVCOM23", k3, Eventi::SfondoCompetenza},
    {"EVCOM24", k3, Eventi::SfondoCompetenza},
    {"EVDIB1", k3, Eventi::SfondoTV},
    {"EVGIU1", k3, Eventi::SfondoGiustizia},
    {"EVGIU2", k3, Eventi::SfondoGiustizia},
    {"EVMAF1", k3, Eventi::sfondoMafia},
    {"EVMAF2", k3, Eventi::sfondoMafia},
    {"EVMAF3", kR, Eventi::sfondoMafia, 30, 65, PrezzoDelPatto},
    {"EVNOT1", k3, Eventi::SfondoNotizie},
    {"EVNOT2", k3, Eventi::SfondoNotizie},
    {"EVNOT3", k3, Eventi::SfondoNotizie},
    {"EVNOT4", k3, Eventi::SfondoNotizie},
    {"EVNOT5", k3, Eventi::SfondoNotizie},
    {"EVNOT6", k3, Eventi::SfondoNotizie},
    {"EVPOL1", k3, Eventi::SfondoPolitica},
    {"EVPOL3", k3, Eventi::SfondoPolitica},
    {"EVPOL5", k3, Eventi::SfondoPolitica},
    {"EVPOL6", k3, Eventi::SfondoPolitica},
    {"EVPOL7", k3, Eventi::SfondoPolitica},
    {"EVPOL8", k3, Eventi::SfondoPolitica},
    {"EVPOL9", kR, Eventi::SfondoPolitica, 70, 99, VarianteScandalo},
    {"EVPOL10", k3, Eventi::SfondoPolitica},
    {"EVPOL11", k3, Eventi::SfondoPolitica},
    {"EVPOL13", k3, Eventi::SfondoPolitica},
    {"EVPOL15", k3, Eventi::SfondoPolitica},
    {"EVPOL16", kCD, Eventi::SfondoEsito},
    {"EVPOL17", k3, Eventi::SfondoPolitica},
    {"EVPOL18", k3, Eventi::SfondoPolitica},
    {"EVPOL19", k3, Eventi::SfondoPolitica},
    {"EVPOL20", k3, Eventi::SfondoPolitica},
    {"EVSOC2", k3, Eventi::SfondoSocial},
    {"EVSOC3", kR, Eventi::SfondoSocial, 30, 60},
    {"EVSOC4", k3, Eventi::SfondoSocial},
    {"EVSOC5", k3, Eventi::SfondoSocial},
    {"EVSOC6", k3, Eventi::SfondoSocial},
    {"EVSOC7", k3, Eventi::SfondoSocial},
    {"EVSOC8", k3, Eventi::SfondoSocial},
    {"EVSOC9", k3, Eventi::SfondoSocial},
    {"EVSOC10", k3, Eventi::SfondoSocial},
    {"EVSOC11", kR, Eventi::SfondoSocial, 40, 60},
    {"EVSOC12", k3, Eventi::SfondoSocial},
    {"EVSOC13", k3, Eventi::SfondoSocial},
    {"EVSOC14", kCD, Eventi::SfondoEsito},
    {"EVSOC15", k3, Eventi::SfondoSocial},
    {"EVSOC16", k3, Eventi::SfondoSocial},
    {"EVSOC17", k3, Eventi::SfondoSocial},
    {"EVSOC18", k3, Eventi::SfondoSocial},
};

}  // namespace

std::span<const VoceCatalogo> Catalogo() {
  return kCatalogo;
}

const VoceCatalogo* CercaNelCatalogo(std::string_view codice) {
  // Built on first use: every event that opens is looked up here.
  static const auto indice = [] {
    // The keys are views of the codes in kCatalogo, which outlives the map, so no text is copied.
    std::unordered_map<std::string_view, std::size_t> righe;  // code -> row
    righe.reserve(std::size(kCatalogo));
    for (std::size_t riga = 0; riga < std::size(kCatalogo); ++riga)
      righe.emplace(kCatalogo[riga].codice, riga);
    return righe;
  }();
  const auto trovata = indice.find(codice);
  // Points into the constant table, so it stays valid for the whole run and the caller frees
  // nothing.
  return trovata == indice.end() ? nullptr : &kCatalogo[trovata->second];
}

}  // namespace risveglio
