// How choices and random outcomes change the game: a small vocabulary of named steps, and the
// tables that give, for each active code, the steps of each button or of each outcome.
//
// ADDING A ROW. Find the table of the family and add one row, written as the rules read:
//   choices (Scelta1..3), in scelte_<family>.cpp: the code, then the steps of buttons 1, 2, 3
//     {"EVCOM3", {Cambia{Stat::compinq, +5}, Popup{Verde}},
//                {Cambia{Stat::compinq, +1}, Popup{Verde}},
//                {Cambia{Stat::compinq, -5}, Popup{Rosso}}},
//   outcomes (EffettiRandom), in esiti_<family>.cpp: the code, then each outcome as the highest
//   roll it takes (1..99, inclusive) and its steps; outcome k shows the reaction lines
//   CODE_k.1..3 unless it says `false` after its steps
//     {"EVCAT4", {{30, {Cambia{Stat::aria, -5}, Popup{Rosso}}},
//                 {60, {Cambia{Stat::aria, -6}, Popup{Rosso}}},
//                 {99, {Cambia{Stat::aria, -5}, Popup{Rosso}}}}},
// A button without effect is {}. Changes of followers, bolla and money spent are scaled by the
// traits inside Cambia: write the base amount of the rules. Each change, phrase line or trait
// line adds a line to the press's pending pop-up; Popup{kind} shows them all in order and
// Popup{kind, {"bolla", "followers"}} shows those lines in that order. A special case is a row
// with a named step: a constexpr function next to the table returning Passi built from the
// steps below (a list of steps may stand among steps), or, for what they cannot say, a
// Speciale{"Name", [](Mossa& m) {...}}.
//
// ADDING A TABLE. A new file src/events/scelte_<family>.cpp (or esiti_<family>.cpp) with
//     constexpr Lista<RigaScelteScritta> Righe() { return {...}; }
//     std::span<const RigaScelte> ScelteSocial() { return Compilata<Righe>::righe; }
// and one line for it in the lists of src/events/tabelle.cpp. The table is compiled into
// constant data (events/compilazione.h): its rows, and its steps in one array. A code belongs
// to one table only;
// tests/events/tabelle_test.cpp checks that, and that every random follow-up has its outcomes
// with the same bounds.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "core/statistiche.h"
#include "core/tipo_popup.h"
#include "events/liste.h"

namespace risveglio {

// One press of a button, or one random outcome, while its steps run.
struct Mossa {
  Eventi& ev;
  int tiro = 0;  // the last Tiro
  // The pending pop-up: each line with the key that made it (stat phrase, phrase key, "pianeta").
  std::vector<std::pair<std::string_view, std::string>> righe = {};
};

// A test of the moment: `prova` on the press and this condition's own figures. Without a test
// it always holds. A condition of its own is {[](const Mossa& m, const Condizione&) {...}}.
struct Condizione {
  bool (*prova)(const Mossa& m, const Condizione& c) = nullptr;
  Stat stat = {};
  float soglia = 0;
  std::string_view tratto = {};

  bool operator==(const Condizione&) const = default;
};
constexpr bool Vale(const Condizione& c, const Mossa& m) {
  return c.prova == nullptr || c.prova(m, c);
}

// Conditions of Se.
constexpr Condizione TiroAlPiu(int k) {  // the last roll is at most k
  return {
      [](const Mossa& m, const Condizione& c) { return float(m.tiro) <= c.soglia; }, {}, float(k)};
}
constexpr Condizione Almeno(Stat stat, float soglia) {  // stat >= soglia
  return {[](const Mossa& m, const Condizione& c) { return Valore(m.ev, c.stat) >= c.soglia; },
          stat, soglia};
}
constexpr Condizione Sotto(Stat stat, float soglia) {  // stat < soglia
  return {[](const Mossa& m, const Condizione& c) { return Valore(m.ev, c.stat) < c.soglia; }, stat,
          soglia};
}
constexpr Condizione Oltre(Stat stat, float soglia) {  // stat > soglia
  return {[](const Mossa& m, const Condizione& c) { return Valore(m.ev, c.stat) > c.soglia; }, stat,
          soglia};
}
constexpr Condizione AlPiu(Stat stat, float soglia) {  // stat <= soglia
  return {[](const Mossa& m, const Condizione& c) { return Valore(m.ev, c.stat) <= c.soglia; },
          stat, soglia};
}
// The trait's counter of a condition, or null for a code the traits lack.
const int* Contatore(const Mossa& m, const Condizione& c);
constexpr Condizione PrimoGuadagno(std::string_view tratto) {  // the trait's counter is exactly 1
  return {[](const Mossa& m, const Condizione& c) {
            const int* n = Contatore(m, c);
            return n && *n == 1;
          },
          {},
          0,
          tratto};
}
constexpr Condizione SenzaTratto(std::string_view tratto) {  // the trait's counter is 0
  return {[](const Mossa& m, const Condizione& c) {
            const int* n = Contatore(m, c);
            return n && *n == 0;
          },
          {},
          0,
          tratto};
}

// A text of a window: a key of DiscorsiTraduzione, or a fixed text shown as it is.
struct Testo {
  std::string_view testo;
  bool chiave = true;

  bool operator==(const Testo&) const = default;
};
constexpr Testo Chiave(std::string_view chiave) {
  return {chiave, true};
}
constexpr Testo Fisso(std::string_view testo) {
  return {testo, false};
}

// A statistic changes by n: followers up n by n + 100 x TRINF, followers down n by
// n + 100 x TRVEN, bolla up n by n + TRORA, bolla down n by n + TRCOM, money down n by
// n + 100 x TRSPE; any other change by n. The slider shows the new value; the line
// "phrase + amount" or "phrase - amount" joins the pop-up (industry and energy: the phrase
// "industria+" or "industria-" alone).
struct Cambia {
  Stat stat;
  int n;

  bool operator==(const Cambia&) const = default;
};
// The same without the traits' scaling.
struct CambiaNudo {
  Stat stat;
  int n;

  bool operator==(const CambiaNudo&) const = default;
};
// Cambia, but the slider moves by the amount from the value it shows, not to the new value.
struct CambiaDalCursore {
  Stat stat;
  int n;

  bool operator==(const CambiaDalCursore&) const = default;
};
// Cambia by the last roll, upwards or (segno -1) downwards.
struct CambiaDelTiro {
  Stat stat;
  int segno = +1;

  bool operator==(const CambiaDelTiro&) const = default;
};
// A statistic takes a value; the slider shows it; no line.
struct Imposta {
  Stat stat;
  float valore;

  bool operator==(const Imposta&) const = default;
};
// aria, acqua and terra change by n each; one planet line: the three phrases on three lines,
// each with the sign and the amount.
struct Pianeta {
  int n;

  bool operator==(const Pianeta&) const = default;
};
// A line of the pop-up: the phrase of a phrase key, then `coda` ("TRCOM" alone; "TRMAR", " + 1").
struct Riga {
  std::string_view frase;
  std::string_view coda = {};

  bool operator==(const Riga&) const = default;
};
constexpr Riga RigaTratto(std::string_view tratto) {
  return {tratto, " + 1"};
}
// A line of fixed text, the same in both languages; it may be empty.
struct RigaTesto {
  std::string_view testo;

  bool operator==(const RigaTesto&) const = default;
};
// The tables name a pop-up's kind by its colour alone: Popup{Rosso}.
using enum TipoPopup;

// Shows the pending lines joined by "\n" as one pop-up of this kind and clears them. With
// `ordine`, only the lines of those keys, in that order ("bolla followers").
struct Popup {
  TipoPopup tipo;
  std::string_view ordine = {};

  bool operator==(const Popup&) const = default;
};
// A pop-up of one phrase alone; the pending lines stay.
struct PopupFrase {
  std::string_view frase;
  TipoPopup tipo;

  bool operator==(const PopupFrase&) const = default;
};
// A uniform roll from `da` to `a` inclusive, kept for the steps that follow; a roll from 1 to 9,
// the trait chance, is also stored in Eventi::trattoRandom.
struct Tiro {
  int da, a;

  bool operator==(const Tiro&) const = default;
};
// The trait's counter grows by 1; at its first gain the trait is shown and the achievement key,
// if any, reported. Its line is a separate Riga (RigaTratto).
struct GuadagnaTratto {
  std::string_view tratto;
  std::string_view achievement = {};

  bool operator==(const GuadagnaTratto&) const = default;
};
// The trait's counter becomes 0 and its slot is freed.
struct PerdiTratto {
  std::string_view tratto;

  bool operator==(const PerdiTratto&) const = default;
};
// Reports an achievement key, on every pass.
struct Segnala {
  std::string_view achievement;

  bool operator==(const Segnala&) const = default;
};
// Three-choice follow-up: EventoAttivo becomes the context, and the event window shows the texts
// of base + "_T", "_D", "_1", "_2", "_3".
struct Seguito {
  std::string_view base;
  std::string_view contesto;
  std::string_view sfondo;

  bool operator==(const Seguito&) const = default;
};
// Random follow-up: EventoAttivo becomes the context, then RandomEvento with the texts of
// base + "_T", "_D" and of the three outcomes base + "_" + primo, primo + 1, primo + 2.
struct SeguitoCasuale {
  std::string_view contesto;
  std::string_view base;
  std::string_view sfondo;
  std::uint8_t primo, p1, p2;

  bool operator==(const SeguitoCasuale&) const = default;
};
// The usual random follow-up: its outcomes are those of base + "_1", "_2", "_3".
constexpr SeguitoCasuale Casuale(std::string_view base, std::string_view contesto, std::uint8_t p1,
                                 std::uint8_t p2, std::string_view sfondo) {
  return {contesto, base, sfondo, 1, p1, p2};
}
// What the three outcome texts of a countdown are, for the name of its context (without a
// context, of its titolo).
enum class TestiEsito : std::uint8_t {
  Tre,     // the texts of the keys name_1, _2, _3
  Due,     // the texts of name_1 and _2, and an empty third
  Chiavi,  // the keys name_1, _2, _3 as they stand
};
// FinalCountdown with the texts of titolo + "_T" and "_D" and the three outcome texts; with a
// context, EventoAttivo takes it first.
struct ContoAllaRovescia {
  std::string_view contesto;  // empty: EventoAttivo stays
  std::string_view titolo;
  TestiEsito testi;
  std::string_view sfondo;

  bool operator==(const ContoAllaRovescia&) const = default;
};
// EffettiRandomScelta with a title, a reaction code and a picture.
struct ReazioneEstratta {
  Testo titolo;
  std::string_view codice;
  std::string_view sfondo;

  bool operator==(const ReazioneEstratta&) const = default;
};
// What the vocabulary cannot say, under a name.
struct Speciale {
  std::string_view nome;
  void (*fai)(Mossa& m);

  bool operator==(const Speciale&) const = default;
};
// In a compiled list, where the steps of Se stand: the `allora` steps that follow run when the
// condition holds, else the `altrimenti` steps after them.
struct Bivio {
  Condizione condizione;
  std::uint16_t allora = 0, altrimenti = 0;

  bool operator==(const Bivio&) const = default;
};

// Every step compares field by field, so that a compiled table holds equal lists once.
using Variante =
    std::variant<Cambia, CambiaNudo, CambiaDalCursore, CambiaDelTiro, Imposta, Pianeta, Riga,
                 RigaTesto, Popup, PopupFrase, Tiro, GuadagnaTratto, PerdiTratto, Segnala, Seguito,
                 SeguitoCasuale, ContoAllaRovescia, ReazioneEstratta, Speciale, Bivio>;
// A step of a compiled list.
struct Passo : Variante {
  using Variante::Variante;
};
// A compiled list of steps, as the tables hold them.
using Sequenza = std::span<const Passo>;

// The steps as a table writes them: each a step, a Se, or a list of steps in its place.
struct Scritto;
using Passi = Lista<Scritto>;
// The steps of `allora` when the condition holds, else those of `altrimenti` (none if left out).
struct Se {
  Condizione condizione;
  Passi allora, altrimenti = {};
};
struct Scritto {
  constexpr Scritto() = default;
  template <class P>
  requires std::is_constructible_v<Variante, P>
  constexpr Scritto(P p) : passo(p) {}
  constexpr Scritto(const Se& se)
      : passo(Bivio{se.condizione}), allora(se.allora), altrimenti(se.altrimenti) {}
  constexpr Scritto(const Passi& passi) : inserite(true), allora(passi) {}

  bool inserite = false;     // the steps of `allora` stand here, without a step of their own
  Passo passo = Pianeta{0};  // a blank one while a Lista makes room
  Passi allora, altrimenti;
};

// Runs the steps in order.
void Esegui(Sequenza passi, Mossa& mossa);
void Esegui(Sequenza passi, Eventi& ev);

// The amount a change of n shows and applies (its size, before the sign), traits included.
int Ammontare(const Eventi& ev, Stat stat, int n);

// Rows of the tables, as written and compiled. A written row compiles through `compila`, which
// turns each of its lists of steps, in order, into the compiled sequence.
struct RigaScelte {
  std::string_view codice;
  Sequenza scelta1, scelta2, scelta3;
};
struct RigaScelteScritta {
  std::string_view codice;
  Passi scelta1, scelta2, scelta3;

  using RigaCompilata = RigaScelte;
  template <class Compilatore>
  constexpr RigaScelte Compila(Compilatore compila) const {
    return {codice, compila(scelta1), compila(scelta2), compila(scelta3)};
  }
};
struct Esito {
  int fino;  // the highest roll of this outcome
  Sequenza passi;
  bool reazioni = true;  // writes the reaction lines CODE_k.1..3
};
struct EsitoScritto {
  int fino;
  Passi passi;
  bool reazioni = true;
};
struct RigaEsiti {
  std::string_view codice;
  Elenco<Esito, 4> esiti;
};
struct RigaEsitiScritta {
  std::string_view codice;
  Lista<EsitoScritto> esiti;

  using RigaCompilata = RigaEsiti;
  template <class Compilatore>
  constexpr RigaEsiti Compila(Compilatore compila) const {
    RigaEsiti riga{codice, {}};
    for (const EsitoScritto& esito : esiti)
      riga.esiti.push_back({esito.fino, compila(esito.passi), esito.reazioni});
    return riga;
  }
};
// Outcome k of a row (1-based) for a roll: the first whose bound takes it, else the last.
int EsitoPerTiro(const RigaEsiti& riga, int tiro);

using TabellaScelte = std::span<const RigaScelte> (*)();
using TabellaEsiti = std::span<const RigaEsiti> (*)();

// Every table, as listed in tabelle.cpp.
std::span<const TabellaScelte> TabelleScelte();
std::span<const TabellaEsiti> TabelleEsiti();

// The row of a code, by exact match; null when no table holds it.
const RigaScelte* CercaScelte(std::string_view codice);
const RigaEsiti* CercaEsiti(std::string_view codice);

}  // namespace risveglio
