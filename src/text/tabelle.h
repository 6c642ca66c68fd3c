// The three keyed text tables of the event flow, in Italian and English.
// The rows are data (src/text/data), compiled into sorted arrays at build time. The native
// builds compile both languages' texts in; the web build compiles the keys only, and the page
// installs the texts of a language from the file the build writes for it (InstallaLingua).
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace text {

// Interfaccia: the fixed captions of the two screens, keyed by their widget's name
// ("LinguaInterfaccia.compinq"); LinguaInterfaccia and LinguaMenu write them.
enum class Tabella { Dizionario, DiscorsiTraduzione, ScelteTraduzione, Interfaccia };

// One row of a table. A composed text holds the placeholders {giorni} and {amico}; a text that
// agrees with the player's sex holds a form for each, {m:…|f:…} ("Sono famos{m:o|f:a}!").
struct Voce {
  std::string_view chiave;
  std::string_view ita;
  std::string_view eng;
};

enum class Sesso { Maschile, Femminile };

// What composed texts read at the moment of the lookup: world-state fields and the sex of the
// player's portrait.
struct Contesto {
  int giorniDiGioco = 0;
  std::string_view amico;
  Sesso sesso = Sesso::Maschile;
};

// The text of `chiave` in `lingua` ("ITA" or "ENG", exactly), with its placeholders and sex
// forms filled from `contesto`; the empty text for an unknown key or language.
std::string Cerca(Tabella tabella, std::string_view chiave, std::string_view lingua,
                  const Contesto& contesto);

// The table with the given name ("Dizionario", "DiscorsiTraduzione", "ScelteTraduzione").
std::optional<Tabella> TabellaPerNome(std::string_view nome);

// Every row of a table, sorted by key. Defined in the generated source.
std::span<const Voce> Voci(Tabella tabella);

// Takes `testi`, the file the build writes for a language (gen_tables.py column_file), as the
// texts of `lingua` ("ITA" or "ENG") in every table, in place of those there. Empty when done;
// otherwise why the file does not fit ("the texts of ENG, not of ITA", "cut short: …"), and
// nothing changed.
std::string InstallaLingua(std::string_view lingua, std::string testi);

// Whether the texts of `lingua` are there to read: compiled in, or installed.
bool LinguaPresente(std::string_view lingua);

}  // namespace text
