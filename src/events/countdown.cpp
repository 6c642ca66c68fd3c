// The reckoning of the countdowns: the energy law, the elections, the two career endings, the
// procession and the outcomes of two bar evenings. A rule is a row: steps taken first, then
// branches tried in order; the first whose condition holds changes the description, runs its
// steps and, for an ending, styles the description and ends the game.
#include "events/countdown.h"

#include <array>
#include <cstdint>
#include <string>
#include <variant>

#include "core/eventi.h"
#include "core/game_manager.h"
#include "core/numeri.h"
#include "events/compilazione.h"
#include "events/risoluzione.h"
#include "platform/widgets.h"
#include "scene/cittadine.h"

namespace risveglio {

namespace {

// How a branch changes the description D.
struct AggiungiEsito {
  int k;  // D, a blank and outcome text k
};
struct Chiusura {
  std::string_view aCapo;   // what separates D from the line
  std::string_view chiave;  // a line of ScelteTraduzione
};
struct Sostituisci {
  int k;  // D becomes the text of the key CODE_k of DiscorsiTraduzione
};
using Descrizione = std::variant<AggiungiEsito, Chiusura, Sostituisci>;

// An ending, and the colour of its description.
enum class Finale : std::uint8_t { Nessuno, Verde, Rosso, Nero };
constexpr platform::Color kColori[] = {
    {}, {77 / 255.f, 139 / 255.f, 66 / 255.f, 1}, {1, 0, 0, 1}, {0, 0, 0, 1}};

// Every condition holds; none: always.
using Condizioni = std::array<Condizione, 2>;

struct Ramo {
  Condizioni quando;
  Descrizione descrizione;
  Sequenza passi;
  Finale finale;
};
struct RamoScritto {
  Condizioni quando;
  Descrizione descrizione;
  Passi passi;
  Finale finale = Finale::Nessuno;
};

struct Regola {
  std::string_view codice;
  Sequenza prima;
  Elenco<Ramo, 6> rami;
};
struct RegolaScritta {
  std::string_view codice;
  Passi prima;
  Lista<RamoScritto> rami;

  using RigaCompilata = Regola;
  template <class Compilatore>
  constexpr Regola Compila(Compilatore compila) const {
    Regola regola{codice, compila(prima), {}};
    for (const RamoScritto& ramo : rami)
      regola.rami.push_back({ramo.quando, ramo.descrizione, compila(ramo.passi), ramo.finale});
    return regola;
  }
};

constexpr Finale kVerde = Finale::Verde, kRosso = Finale::Rosso, kNero = Finale::Nero;
constexpr int kCorpoFinale = 25;

// The law passes: the planet is cleaned up at once.
constexpr Speciale PulisciPianeta() {
  return {"PulisciPianeta", [](Mossa&) {
            if (Cittadine::instance) Cittadine::instance->PulisciPianeta();
          }};
}

// A member of the party who wins the elections enters government.
constexpr Speciale AlGoverno() {
  return {"AlGoverno", [](Mossa& m) {
            Eventi& ev = m.ev;
            ev.GOVERNO = true;
            if (ev.Ambizione) ev.Ambizione->SetText(ev.Dizionario("Mandato") + Numero(ev.mandato));
            if (GameManager::instance) GameManager::instance->EventoRappresentato("GOVERNO");
          }};
}

// A tie of the sphere of knowledge leaves the elections to a roll.
constexpr Condizione Vittoria() {
  return {[](const Mossa& m, const Condizione&) {
    return m.ev.bolla > 50 || (m.ev.bolla == 50 && m.tiro <= 50);
  }};
}

constexpr Condizione Pari() {
  return {[](const Mossa& m, const Condizione&) { return m.ev.bolla == 50; }};
}

// The player joined the party once, whether still in it or not.
constexpr Condizione GiaIscritto() {
  return {[](const Mossa& m, const Condizione&) { return m.ev.PRO; }};
}

// One in three marchers is investigated for vandalism; the line shows on every such roll.
constexpr Se Vandalismo() {
  return {TiroAlPiu(3), {GuadagnaTratto{"TRINDAV", "Vandalo"}, Riga{"TRINDAV"}}};
}

// A bar evening's outcome by a roll of 0 to 99: up to 40, up to 60, above; the outcome texts are
// the context's keys _1, _2 and _3.
constexpr RegolaScritta Bar(std::string_view contesto, const Passi& fino40, const Passi& fino60,
                            const Passi& oltre) {
  return {contesto,
          {Tiro{0, 99}},
          {{{TiroAlPiu(40)}, Sostituisci{1}, fino40},
           {{TiroAlPiu(60)}, Sostituisci{2}, fino60},
           {{}, Sostituisci{3}, oltre}}};
}

constexpr Lista<RegolaScritta> Scritte() {
  return {
      {"EVPOL15",
       {},
       {{{Oltre(Stat::fazione, 50)},
         AggiungiEsito{1},
         {Pianeta{+20}, Cambia{Stat::industrieEnergia, +20}, PulisciPianeta(), Popup{Verde},
          Segnala{"Disegno"}}},
        {{Sotto(Stat::fazione, 50)},
         AggiungiEsito{2},
         {Pianeta{-10}, Cambia{Stat::industrieEnergia, -10}, Popup{Rosso}}},
        {{}, AggiungiEsito{3}, {Pianeta{-5}, Cambia{Stat::industrieEnergia, -5}, Popup{Rosso}}}}},
      {"EVPOL13",
       {Se{Pari(), {Tiro{1, 99}}}},
       {{{Vittoria()},
         AggiungiEsito{1},
         {Se{GiaIscritto(), {AlGoverno(), PopupFrase{"Governo", Verde}}}}},
        {{}, AggiungiEsito{2}, {}}}},
      {"EVPOL16",
       {},
       {{{Oltre(Stat::bolla, 70), Oltre(Stat::compinq, 60)},
         AggiungiEsito{1},
         {Pianeta{+20}, Cambia{Stat::industrieEnergia, +10}, Segnala{"WinPolitico"}, Popup{Verde}},
         kVerde},
        {{Oltre(Stat::bolla, 70)},
         Chiusura{" \n", "EVPOL16_FC_1"},
         {Pianeta{-5}, Popup{Rosso}},
         kVerde},
        {{Oltre(Stat::compinq, 60)}, AggiungiEsito{3}, {Pianeta{+5}, Popup{Verde}}, kNero},
        {{}, AggiungiEsito{2}, {Pianeta{-10}, Popup{Rosso}}, kRosso}}},
      {"EVSOC14",
       {},
       {{{Almeno(Stat::bolla, 75), Almeno(Stat::compinq, 51)},
         Chiusura{"\n", "EVSOC14_FC_1"},
         {Pianeta{+30}, Segnala{"WinInfluencer"}, Popup{Verde}},
         kVerde},
        {{Almeno(Stat::bolla, 75)},
         Chiusura{"\n", "EVSOC14_FC_2"},
         {Pianeta{-30}, Popup{Rosso}},
         kRosso},
        // A green pop-up, although the planet suffers and the ending shows in red.
        {{AlPiu(Stat::bolla, 30), Almeno(Stat::compinq, 51)},
         Chiusura{"\n", "EVSOC14_FC_3"},
         {Pianeta{-15}, Popup{Verde}},
         kRosso},
        {{AlPiu(Stat::bolla, 30)},
         Chiusura{"\n", "EVSOC14_FC_4"},
         {Pianeta{-20}, Popup{Rosso}},
         kRosso},
        // 30 < bolla < 75 from here on.
        {{Almeno(Stat::compinq, 51)},
         Chiusura{"\n", "EVSOC14_FC_5"},
         {Pianeta{+10}, Popup{Verde}},
         kVerde},
        {{}, Chiusura{"\n", "EVSOC14_FC_6"}, {Pianeta{-20}, Popup{Rosso}}, kRosso}}},
      {"DECOR",
       {Speciale{"Corteo", [](Mossa& m) { m.ev.CORTEO = true; }}},
       {{{Almeno(Stat::compinq, 60)},
         AggiungiEsito{1},
         {Cambia{Stat::bolla, +40}, Cambia{Stat::followers, +300}, Cambia{Stat::fazione, +30},
          Popup{Verde}}},
        {{AlPiu(Stat::compinq, 30)},
         AggiungiEsito{2},
         {Cambia{Stat::followers, +5}, Cambia{Stat::fazione, -30}, Tiro{1, 9}, Vandalismo(),
          Popup{Giallo}}},
        {{},
         AggiungiEsito{3},
         {Cambia{Stat::followers, +100}, Cambia{Stat::fazione, +15}, Tiro{1, 9}, Vandalismo(),
          Popup{Verde}}}}},
      Bar("EVBAR3SC1", {Cambia{Stat::followers, -100}, Popup{Rosso}},
          {CambiaNudo{Stat::followers, +1}, Popup{Verde}}, {}),
      Bar("EVBAR3SC2",
          {Cambia{Stat::terra, +2}, Cambia{Stat::aria, +2}, Cambia{Stat::acqua, +2}, Popup{Verde}},
          {Cambia{Stat::terra, +5}, Cambia{Stat::aria, +5}, Cambia{Stat::acqua, +5}, Popup{Verde}},
          {}),
      Bar("EVBAR3SC3", {Cambia{Stat::denaro, -400}, Popup{Rosso}}, {},
          {Cambia{Stat::followers, -500}, Popup{Rosso}}),
      Bar("EVBAR4SC1", {Cambia{Stat::followers, +50}, Popup{Verde}},
          {Cambia{Stat::followers, +100}, Popup{Verde}},
          {Cambia{Stat::followers, +50}, Popup{Verde}}),
      Bar("EVBAR4SC2", {Cambia{Stat::followers, -200}, Popup{Rosso}},
          {Cambia{Stat::followers, -100}, Popup{Rosso}},
          {Cambia{Stat::followers, -150}, Popup{Rosso}}),
      // Whatever the roll, the same quiet evening.
      {"EVBAR4SC3", {Tiro{0, 99}}, {{{}, Sostituisci{1}, {}}}},
  };
}

const Regola* CercaRegola(std::string_view codice) {
  for (const Regola& regola : Compilata<Scritte>::righe)
    if (regola.codice == codice) return &regola;
  return nullptr;
}

struct Descrivi {
  const Eventi& ev;
  std::string_view codice;
  std::string& d;
  const std::array<std::string_view, 3>& esiti;

  void operator()(const AggiungiEsito& p) const {
    d += ' ';
    d += esiti[p.k - 1];
  }
  void operator()(const Chiusura& p) const {
    d += p.aCapo;
    d += ev.ScelteTraduzione(p.chiave);
  }
  void operator()(const Sostituisci& p) const {
    d = ev.DiscorsiTraduzione(std::string(codice) + "_" + std::to_string(p.k));
  }
};

}  // namespace

void Resa(Eventi& ev, std::string& descrizione, const std::array<std::string_view, 3>& esiti) {
  const Regola* regola = CercaRegola(ev.EventoAttivo);
  if (regola == nullptr) return;
  Mossa mossa{ev};
  Esegui(regola->prima, mossa);
  for (const Ramo& ramo : regola->rami) {
    if (!Vale(ramo.quando[0], mossa) || !Vale(ramo.quando[1], mossa)) continue;
    std::visit(Descrivi{ev, regola->codice, descrizione, esiti}, ramo.descrizione);
    Esegui(ramo.passi, mossa);
    if (ramo.finale != Finale::Nessuno) {
      if (ev.DescrizioneUnica) {
        ev.DescrizioneUnica->SetFontSize(kCorpoFinale);
        ev.DescrizioneUnica->SetColor(kColori[std::size_t(ramo.finale)]);
      }
      ev.GameOver = true;
    }
    return;
  }
}

}  // namespace risveglio
