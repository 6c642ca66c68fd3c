// The reckoning of the countdowns: the energy law, the elections, the two career endings, the
// procession and the outcomes of two bar evenings. A rule is a row: steps taken first, then
// branches tried in order; the first whose condition holds changes the description, runs its
// steps and, for an ending, styles the description and ends the game.
#include "events/countdown.h"

#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "core/eventi.h"
#include "core/game_manager.h"
#include "core/numeri.h"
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
  std::string chiave;  // D becomes the text of this key of DiscorsiTraduzione
};
using Descrizione = std::variant<AggiungiEsito, Chiusura, Sostituisci>;

struct Ramo {
  Condizione quando;  // null: always
  Descrizione descrizione;
  Passi passi;
  std::optional<platform::Color> finale = {};  // an ending, in this colour
};

struct Regola {
  std::string_view codice;
  Passi prima;
  std::vector<Ramo> rami;
};

// The colours of an ending's description.
constexpr platform::Color kVerde{77 / 255.f, 139 / 255.f, 66 / 255.f, 1};
constexpr platform::Color kRosso{1, 0, 0, 1};
constexpr platform::Color kNero{0, 0, 0, 1};
constexpr int kCorpoFinale = 25;

Condizione Entrambe(Condizione a, Condizione b) {
  return [a = std::move(a), b = std::move(b)](const Mossa& m) { return a(m) && b(m); };
}

Condizione Vero(bool Eventi::*bandiera) {
  return [bandiera](const Mossa& m) { return m.ev.*bandiera; };
}

// The law passes: the planet is cleaned up at once.
Passo PulisciPianeta() {
  return Speciale{"PulisciPianeta", [](Mossa&) {
                    if (Cittadine::instance) Cittadine::instance->PulisciPianeta();
                  }};
}

// A member of the party who wins the elections enters government.
Passo AlGoverno() {
  return Speciale{"AlGoverno", [](Mossa& m) {
                    Eventi& ev = m.ev;
                    ev.GOVERNO = true;
                    if (ev.Ambizione)
                      ev.Ambizione->SetText(ev.Dizionario("Mandato") + Numero(ev.mandato));
                    if (GameManager::instance)
                      GameManager::instance->EventoRappresentato("GOVERNO");
                  }};
}

// A tie of the sphere of knowledge leaves the elections to a roll.
Condizione Vittoria() {
  return [](const Mossa& m) { return m.ev.bolla > 50 || (m.ev.bolla == 50 && m.tiro <= 50); };
}

// One in three marchers is investigated for vandalism; the line shows on every such roll.
Passo Vandalismo() {
  return Se{TiroAlPiu(3), {GuadagnaTratto{"TRINDAV", "Vandalo"}, Riga{"TRINDAV"}}};
}

// A bar evening's outcome by a roll of 0 to 99: up to 40, up to 60, above; the outcome texts are
// the context's keys _1, _2 and _3.
Regola Bar(std::string_view contesto, Passi fino40, Passi fino60, Passi oltre) {
  const std::string c(contesto);
  return {contesto,
          {Tiro{0, 99}},
          {{TiroAlPiu(40), Sostituisci{c + "_1"}, std::move(fino40)},
           {TiroAlPiu(60), Sostituisci{c + "_2"}, std::move(fino60)},
           {nullptr, Sostituisci{c + "_3"}, std::move(oltre)}}};
}

std::span<const Regola> Regole() {
  static const Regola regole[] = {
      {"EVPOL15",
       {},
       {{Oltre(Stat::fazione, 50),
         AggiungiEsito{1},
         {Pianeta{+20}, Cambia{Stat::industrieEnergia, +20}, PulisciPianeta(), Popup{3},
          Segnala{"Disegno"}}},
        {Sotto(Stat::fazione, 50),
         AggiungiEsito{2},
         {Pianeta{-10}, Cambia{Stat::industrieEnergia, -10}, Popup{1}}},
        {nullptr, AggiungiEsito{3}, {Pianeta{-5}, Cambia{Stat::industrieEnergia, -5}, Popup{1}}}}},
      {"EVPOL13",
       {Se{[](const Mossa& m) { return m.ev.bolla == 50; }, {Tiro{1, 99}}}},
       {{Vittoria(),
         AggiungiEsito{1},
         {Se{Vero(&Eventi::PRO), {AlGoverno(), PopupFrase{"Governo", 3}}}}},
        {nullptr, AggiungiEsito{2}, {}}}},
      {"EVPOL16",
       {},
       {{Entrambe(Oltre(Stat::bolla, 70), Oltre(Stat::compinq, 60)),
         AggiungiEsito{1},
         {Pianeta{+20}, Cambia{Stat::industrieEnergia, +10}, Segnala{"WinPolitico"}, Popup{3}},
         kVerde},
        {Oltre(Stat::bolla, 70), Chiusura{" \n", "EVPOL16_FC_1"}, {Pianeta{-5}, Popup{1}}, kVerde},
        {Oltre(Stat::compinq, 60), AggiungiEsito{3}, {Pianeta{+5}, Popup{3}}, kNero},
        {nullptr, AggiungiEsito{2}, {Pianeta{-10}, Popup{1}}, kRosso}}},
      {"EVSOC14",
       {},
       {{Entrambe(Almeno(Stat::bolla, 75), Almeno(Stat::compinq, 51)),
         Chiusura{"\n", "EVSOC14_FC_1"},
         {Pianeta{+30}, Segnala{"WinInfluencer"}, Popup{3}},
         kVerde},
        {Almeno(Stat::bolla, 75), Chiusura{"\n", "EVSOC14_FC_2"}, {Pianeta{-30}, Popup{1}}, kRosso},
        // A green pop-up, although the planet suffers and the ending shows in red.
        {Entrambe(AlPiu(Stat::bolla, 30), Almeno(Stat::compinq, 51)),
         Chiusura{"\n", "EVSOC14_FC_3"},
         {Pianeta{-15}, Popup{3}},
         kRosso},
        {AlPiu(Stat::bolla, 30), Chiusura{"\n", "EVSOC14_FC_4"}, {Pianeta{-20}, Popup{1}}, kRosso},
        // 30 < bolla < 75 from here on.
        {Almeno(Stat::compinq, 51),
         Chiusura{"\n", "EVSOC14_FC_5"},
         {Pianeta{+10}, Popup{3}},
         kVerde},
        {nullptr, Chiusura{"\n", "EVSOC14_FC_6"}, {Pianeta{-20}, Popup{1}}, kRosso}}},
      {"DECOR",
       {Speciale{"Corteo", [](Mossa& m) { m.ev.CORTEO = true; }}},
       {{Almeno(Stat::compinq, 60),
         AggiungiEsito{1},
         {Cambia{Stat::bolla, +40}, Cambia{Stat::followers, +300}, Cambia{Stat::fazione, +30},
          Popup{3}}},
        {AlPiu(Stat::compinq, 30),
         AggiungiEsito{2},
         {Cambia{Stat::followers, +5}, Cambia{Stat::fazione, -30}, Tiro{1, 9}, Vandalismo(),
          Popup{2}}},
        {nullptr,
         AggiungiEsito{3},
         {Cambia{Stat::followers, +100}, Cambia{Stat::fazione, +15}, Tiro{1, 9}, Vandalismo(),
          Popup{3}}}}},
      Bar("EVBAR3SC1", {Cambia{Stat::followers, -100}, Popup{1}},
          {CambiaNudo{Stat::followers, +1}, Popup{3}}, {}),
      Bar("EVBAR3SC2",
          {Cambia{Stat::terra, +2}, Cambia{Stat::aria, +2}, Cambia{Stat::acqua, +2}, Popup{3}},
          {Cambia{Stat::terra, +5}, Cambia{Stat::aria, +5}, Cambia{Stat::acqua, +5}, Popup{3}}, {}),
      Bar("EVBAR3SC3", {Cambia{Stat::denaro, -400}, Popup{1}}, {},
          {Cambia{Stat::followers, -500}, Popup{1}}),
      Bar("EVBAR4SC1", {Cambia{Stat::followers, +50}, Popup{3}},
          {Cambia{Stat::followers, +100}, Popup{3}}, {Cambia{Stat::followers, +50}, Popup{3}}),
      Bar("EVBAR4SC2", {Cambia{Stat::followers, -200}, Popup{1}},
          {Cambia{Stat::followers, -100}, Popup{1}}, {Cambia{Stat::followers, -150}, Popup{1}}),
      // Whatever the roll, the same quiet evening.
      {"EVBAR4SC3", {Tiro{0, 99}}, {{nullptr, Sostituisci{"EVBAR4SC3_1"}, {}}}},
  };
  return regole;
}

const Regola* CercaRegola(std::string_view codice) {
  for (const Regola& regola : Regole())
    if (regola.codice == codice) return &regola;
  return nullptr;
}

struct Descrivi {
  const Eventi& ev;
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
  void operator()(const Sostituisci& p) const { d = ev.DiscorsiTraduzione(p.chiave); }
};

}  // namespace

void Resa(Eventi& ev, std::string& descrizione, const std::array<std::string_view, 3>& esiti) {
  const Regola* regola = CercaRegola(ev.EventoAttivo);
  if (regola == nullptr) return;
  Mossa mossa{ev};
  Esegui(regola->prima, mossa);
  for (const Ramo& ramo : regola->rami) {
    if (ramo.quando && !ramo.quando(mossa)) continue;
    std::visit(Descrivi{ev, descrizione, esiti}, ramo.descrizione);
    Esegui(ramo.passi, mossa);
    if (ramo.finale) {
      if (ev.DescrizioneUnica) {
        ev.DescrizioneUnica->SetFontSize(kCorpoFinale);
        ev.DescrizioneUnica->SetColor(*ramo.finale);
      }
      ev.GameOver = true;
    }
    return;
  }
}

}  // namespace risveglio
