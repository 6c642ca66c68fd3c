// Every resolution table of the game, one line each, and the lookup by code.
#include <map>

#include "events/risoluzione.h"

namespace risveglio {

// Choices (Scelta1..3).
std::span<const RigaScelte> ScelteNotizie();
std::span<const RigaScelte> ScelteCompetenza();
std::span<const RigaScelte> ScelteSocial();
std::span<const RigaScelte> ScelteBar();
std::span<const RigaScelte> ScelteDecisioni();
std::span<const RigaScelte> SceltePolitica();
std::span<const RigaScelte> ScelteGiustizia();

// Random outcomes (EffettiRandom).
std::span<const RigaEsiti> EsitiCatalogo();
std::span<const RigaEsiti> EsitiSeguiti();

namespace {

// Holds the functions, not their rows, so no table is fetched until an index is built. A new table
// needs its declaration above and an entry here, or CercaScelte won't find its codes.
constexpr TabellaScelte kScelte[] = {
    ScelteNotizie,   ScelteCompetenza, ScelteSocial,    ScelteBar,
    ScelteDecisioni, SceltePolitica,   ScelteGiustizia,
};

constexpr TabellaEsiti kEsiti[] = {
    EsitiCatalogo,
    EsitiSeguiti,
};

// Built once, on first use; the tables never change.
template <class RigaDiTabella, class Tabella>
std::map<std::string_view, const RigaDiTabella*> Indice(std::span<const Tabella> tabelle) {
  std::map<std::string_view, const RigaDiTabella*> indice;
  // emplace keeps the first row for a code: if two tables share one, the table listed earlier wins
  // and the later row is silently left out.
  for (Tabella tabella : tabelle)
    for (const RigaDiTabella& riga : tabella()) indice.emplace(riga.codice, &riga);
  return indice;
}

template <class RigaDiTabella>
const RigaDiTabella* Cerca(const std::map<std::string_view, const RigaDiTabella*>& indice,
                           std::string_view codice) {
  const auto trovata = indice.find(codice);
  // An unknown code gives null, which callers of the two lookups below must be ready for.
  return trovata == indice.end() ? nullptr : trovata->second;
}

}  // namespace

std::span<const TabellaScelte> TabelleScelte() {
  return kScelte;
}
std::span<const TabellaEsiti> TabelleEsiti() {
  return kEsiti;
}

const RigaScelte* CercaScelte(std::string_view codice) {
  static const auto indice = Indice<RigaScelte>(TabelleScelte());
  return Cerca(indice, codice);
}

const RigaEsiti* CercaEsiti(std::string_view codice) {
  static const auto indice = Indice<RigaEsiti>(TabelleEsiti());
  return Cerca(indice, codice);
}

// Outcomes count from 1, and the first limit not below the roll wins, so limits must ascend. With
// limits 40, 60 and 100, a roll of 40 gives 1 and 41 gives 2.
int EsitoPerTiro(const RigaEsiti& riga, int tiro) {
  for (std::size_t k = 0; k < riga.esiti.size(); ++k)
    if (tiro <= riga.esiti[k].fino) return int(k) + 1;
  // A roll above the last limit falls to the last outcome; a row with no outcomes gives 0.
  return int(riga.esiti.size());
}

}  // namespace risveglio
