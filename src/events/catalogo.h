// The catalogue of the 77 events: for each code its window, its picture, the outcome bounds of
// a random event and the step, if any, taken when it opens.
#pragma once

#include <span>
#include <string_view>

namespace risveglio {

class Eventi;

enum class Finestra {
  TreScelte,         // SceltaEvento
  Casuale,           // RandomEvento with the bounds p1 and p2
  ContoAllaRovescia  // FinalCountdown
};

struct VoceCatalogo {
  std::string_view codice;
  Finestra finestra;
  std::string_view sfondo;
  int p1 = 0, p2 = 0;
  void (*apertura)(Eventi&) = nullptr;
};

std::span<const VoceCatalogo> Catalogo();
// The entry of a code, by exact match; null for a code the catalogue lacks.
const VoceCatalogo* CercaNelCatalogo(std::string_view codice);

}  // namespace risveglio
