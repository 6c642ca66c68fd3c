// How choices and random outcomes change the game: a small vocabulary of named steps, and the
// tables that give, for each active code, the steps of each button or of each outcome.
//
// ADDING A ROW. Find the table of the family and add one row, written as the rules read:
//   choices (Scelta1..3), in scelte_<family>.cpp: the code, then the steps of buttons 1, 2, 3
//     {"EVCOM3", {Cambia{Stat::compinq, +5}, Popup{3}},
//                {Cambia{Stat::compinq, +1}, Popup{3}},
//                {Cambia{Stat::compinq, -5}, Popup{1}}},
//   outcomes (EffettiRandom), in esiti_<family>.cpp: the code, then each outcome as the highest
//   roll it takes (1..99, inclusive) and its steps; outcome k shows the reaction lines
//   CODE_k.1..3 unless it says `false` after its steps
//     {"EVCAT4", {{30, {Cambia{Stat::aria, -5}, Popup{1}}},
//                 {60, {Cambia{Stat::aria, -6}, Popup{1}}},
//                 {99, {Cambia{Stat::aria, -5}, Popup{1}}}}},
// A button without effect is {}. Changes of followers, bolla and money spent are scaled by the
// traits inside Cambia: write the base amount of the rules. Each change, phrase line or trait
// line adds a line to the press's pending pop-up; Popup{kind} shows them all in order and
// Popup{kind, {"bolla", "followers"}} shows those lines in that order. A special case is a row
// with a named step: a function next to the table returning Passi built from the steps below,
// or, for what they cannot say, a Speciale{"Name", [](Mossa& m) {...}}.
//
// ADDING A TABLE. A new file src/events/scelte_<family>.cpp (or esiti_<family>.cpp) with
//     std::span<const RigaScelte> ScelteSocial() {
//       static const RigaScelte righe[] = {...};
//       return righe;
//     }
// and one line for it in the lists of src/events/tabelle.cpp. A code belongs to one table only;
// tests/events/tabelle_test.cpp checks that, and that every random follow-up has its outcomes
// with the same bounds.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "core/statistiche.h"

namespace risveglio {

// One press of a button, or one random outcome, while its steps run.
struct Mossa {
  Eventi& ev;
  int tiro = 0;  // the last Tiro
  // The pending pop-up: each line with the key that made it (stat phrase, phrase key, "pianeta").
  std::vector<std::pair<std::string_view, std::string>> righe = {};
};

struct Passo;
using Passi = std::vector<Passo>;
using Condizione = std::function<bool(const Mossa&)>;

// A text of a window: a key of DiscorsiTraduzione, or a fixed text shown as it is.
struct Testo {
  std::string testo;
  bool chiave = true;
};
inline Testo Chiave(std::string chiave) {
  return {std::move(chiave), true};
}
inline Testo Fisso(std::string testo) {
  return {std::move(testo), false};
}

// A statistic changes by n: followers up n by n + 100 x TRINF, followers down n by
// n + 100 x TRVEN, bolla up n by n + TRORA, bolla down n by n + TRCOM, money down n by
// n + 100 x TRSPE; any other change by n. The slider shows the new value; the line
// "phrase + amount" or "phrase - amount" joins the pop-up (industry and energy: the phrase
// "industria+" or "industria-" alone).
struct Cambia {
  Stat stat;
  int n;
};
// The same without the traits' scaling.
struct CambiaNudo {
  Stat stat;
  int n;
};
// Cambia by the last roll, upwards or (segno -1) downwards.
struct CambiaDelTiro {
  Stat stat;
  int segno = +1;
};
// A statistic takes a value; the slider shows it; no line.
struct Imposta {
  Stat stat;
  float valore;
};
// aria, acqua and terra change by n each; one planet line: the three phrases on three lines,
// the sign and the amount after the last.
struct Pianeta {
  int n;
};
// A line of the pop-up: the phrase of a phrase key, then `coda` ("TRCOM" alone; "TRMAR", " + 1").
struct Riga {
  std::string_view frase;
  std::string_view coda = {};
};
inline Riga RigaTratto(std::string_view tratto) {
  return {tratto, " + 1"};
}
// A line of fixed text, the same in both languages; it may be empty.
struct RigaTesto {
  std::string_view testo;
};
// Shows the pending lines joined by "\n" as one pop-up of this kind (1 red, 2 yellow, 3 green)
// and clears them. With `ordine`, only the lines of those keys, in that order.
struct Popup {
  int tipo;
  std::vector<std::string_view> ordine = {};
};
// A pop-up of one phrase alone; the pending lines stay.
struct PopupFrase {
  std::string_view frase;
  int tipo;
};
// A uniform roll from `da` to `a` inclusive, kept for the steps that follow; a roll from 1 to 9,
// the trait chance, is also stored in Eventi::trattoRandom.
struct Tiro {
  int da, a;
};
// The steps of `allora` when the condition holds, else those of `altrimenti` (none if left out).
// The constructors are defined below Passo: a vector of steps cannot be built while a step is
// still an incomplete type.
struct Se {
  Se(Condizione se, Passi poi);
  Se(Condizione se, Passi poi, Passi invece);
  Condizione condizione;
  Passi allora, altrimenti;
};
// The trait's counter grows by 1; at its first gain the trait is shown and the achievement key,
// if any, reported. Its line is a separate Riga (RigaTratto).
struct GuadagnaTratto {
  std::string_view tratto;
  std::string_view achievement = {};
};
// The trait's counter becomes 0 and its slot is freed.
struct PerdiTratto {
  std::string_view tratto;
};
// Reports an achievement key, on every pass.
struct Segnala {
  std::string_view achievement;
};
// Three-choice follow-up: EventoAttivo becomes the context, and the event window shows the texts
// of base + "_T", "_D", "_1", "_2", "_3".
struct Seguito {
  std::string base;
  std::string_view contesto;
  std::string_view sfondo;
};
// Random follow-up: EventoAttivo becomes the context, then RandomEvento with these text keys.
struct SeguitoCasuale {
  std::string_view contesto;
  std::string titolo, descrizione;
  std::array<std::string, 3> esiti;
  int p1, p2;
  std::string_view sfondo;
};
// The usual random follow-up: the keys of base + "_T", "_D", "_1", "_2", "_3".
SeguitoCasuale Casuale(std::string_view base, std::string_view contesto, int p1, int p2,
                       std::string_view sfondo);
// FinalCountdown; with a context, EventoAttivo takes it first.
struct ContoAllaRovescia {
  std::string_view contesto;  // empty: EventoAttivo stays
  Testo titolo, descrizione;
  std::array<Testo, 3> testi;
  std::string_view sfondo;
};
// EffettiRandomScelta with a title, a reaction code and a picture.
struct ReazioneEstratta {
  Testo titolo;
  std::string_view codice;
  std::string_view sfondo;
};
// What the vocabulary cannot say, under a name.
struct Speciale {
  std::string_view nome;
  std::function<void(Mossa&)> fai;
};

using Variante =
    std::variant<Cambia, CambiaNudo, CambiaDelTiro, Imposta, Pianeta, Riga, RigaTesto, Popup,
                 PopupFrase, Tiro, Se, GuadagnaTratto, PerdiTratto, Segnala, Seguito,
                 SeguitoCasuale, ContoAllaRovescia, ReazioneEstratta, Speciale>;
struct Passo : Variante {
  using Variante::Variante;
};

inline Se::Se(Condizione se, Passi poi, Passi invece)
    : condizione(std::move(se)), allora(std::move(poi)), altrimenti(std::move(invece)) {}
inline Se::Se(Condizione se, Passi poi) : Se(std::move(se), std::move(poi), {}) {}

// Conditions of Se.
Condizione TiroAlPiu(int k);                        // the last roll is at most k
Condizione Almeno(Stat stat, float soglia);         // stat >= soglia
Condizione Sotto(Stat stat, float soglia);          // stat < soglia
Condizione Oltre(Stat stat, float soglia);          // stat > soglia
Condizione AlPiu(Stat stat, float soglia);          // stat <= soglia
Condizione PrimoGuadagno(std::string_view tratto);  // the trait's counter is exactly 1
Condizione SenzaTratto(std::string_view tratto);    // the trait's counter is 0

// Runs the steps in order.
void Esegui(const Passi& passi, Mossa& mossa);
void Esegui(const Passi& passi, Eventi& ev);

// The amount a change of n shows and applies (its size, before the sign), traits included.
int Ammontare(const Eventi& ev, Stat stat, int n);

// Rows of the tables.
struct RigaScelte {
  std::string_view codice;
  Passi scelta1, scelta2, scelta3;
};
struct Esito {
  int fino;  // the highest roll of this outcome
  Passi passi;
  bool reazioni = true;  // writes the reaction lines CODE_k.1..3
};
struct RigaEsiti {
  std::string_view codice;
  std::vector<Esito> esiti;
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
