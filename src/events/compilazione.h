// How a table as written becomes constant data: each list of steps is laid out flat, a Se as a
// Bivio followed by its two branches, and all the lists of a table share one array of steps.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <variant>

#include "events/risoluzione.h"

namespace risveglio {

// How many steps a written list takes once compiled.
constexpr std::size_t Lunghezza(const Passi& passi) {
  std::size_t n = 0;
  for (const Scritto& s : passi)
    n += (s.inserite ? 0 : 1) + Lunghezza(s.allora) + Lunghezza(s.altrimenti);
  return n;
}
// Compiles a written list into `passi` from `da`, which ends after it.
template <class Destinazione>
constexpr void Compila(const Passi& scritti, Destinazione& passi, std::size_t& da) {
  for (const Scritto& s : scritti) {
    if (!s.inserite) {
      Passo passo = s.passo;
      if (Bivio* bivio = std::get_if<Bivio>(&passo)) {
        bivio->allora = std::uint16_t(Lunghezza(s.allora));
        bivio->altrimenti = std::uint16_t(Lunghezza(s.altrimenti));
      }
      passi[da++] = passo;
    }
    Compila(s.allora, passi, da);
    Compila(s.altrimenti, passi, da);
  }
}

// A table compiled into constant data: `scritte()` gives the rows as written; `passi` holds all
// their steps, `righe` the compiled rows, whose sequences lie in `passi`. A list of steps the
// same as one before it shares that one's steps.
template <auto scritte>
struct Compilata {
  // What each list of the rows takes, in the order the rows compile them.
  struct Misure {
    std::size_t passi = 0, liste = 0;
  };
  static constexpr Misure kMisure = [] {
    Misure misure;
    for (const auto& riga : scritte())
      riga.Compila([&](const Passi& p) {
        misure.passi += Lunghezza(p);
        ++misure.liste;
        return Sequenza{};
      });
    return misure;
  }();
  struct Bozza {
    std::array<Passo, kMisure.passi> passi{};
    std::size_t usati = 0;
    std::array<std::size_t, kMisure.liste> inizio{}, lunghezza{};
  };
  static constexpr Bozza kBozza = [] {
    Bozza bozza;
    std::size_t lista = 0;
    for (const auto& riga : scritte())
      riga.Compila([&](const Passi& p) {
        // Compiled after the steps so far, then looked for among the lists before it.
        const std::size_t n = Lunghezza(p), nuova = bozza.usati;
        std::size_t fine = nuova;
        Compila(p, bozza.passi, fine);
        bozza.inizio[lista] = nuova;
        bozza.lunghezza[lista] = n;
        for (std::size_t prima = 0; prima < lista; ++prima) {
          if (bozza.lunghezza[prima] != n) continue;
          std::size_t uguali = 0;
          while (uguali < n &&
                 bozza.passi[bozza.inizio[prima] + uguali] == bozza.passi[nuova + uguali])
            ++uguali;
          if (uguali < n) continue;
          bozza.inizio[lista] = bozza.inizio[prima];
          break;
        }
        if (bozza.inizio[lista] == nuova) bozza.usati = fine;
        ++lista;
        return Sequenza{};
      });
    return bozza;
  }();
  static constexpr std::size_t kRighe = [] { return scritte().size(); }();
  static constexpr std::array<Passo, kBozza.usati> passi = [] {
    std::array<Passo, kBozza.usati> usati{};
    for (std::size_t i = 0; i < usati.size(); ++i) usati[i] = kBozza.passi[i];
    return usati;
  }();
  static constexpr auto righe = [] {
    using Voce = typename std::remove_cvref_t<decltype(*scritte().begin())>::RigaCompilata;
    std::array<Voce, kRighe> compilate{};
    std::size_t lista = 0, r = 0;
    for (const auto& riga : scritte())
      compilate[r++] = riga.Compila([&](const Passi&) {
        const Sequenza sequenza(passi.data() + kBozza.inizio[lista], kBozza.lunghezza[lista]);
        ++lista;
        return sequenza;
      });
    return compilate;
  }();
};

}  // namespace risveglio
