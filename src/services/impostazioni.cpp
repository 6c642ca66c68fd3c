/*
 * Finds a setting by binary search, so rows out of name order could hide a name that is present.
 */
#include "services/impostazioni.h"

#include <algorithm>

namespace risveglio {

std::string_view Impostazioni::Valore(std::string_view nome, std::string_view assente) const {
  const auto riga = std::lower_bound(
      righe_.begin(), righe_.end(), nome,
      [](const Impostazione& impostazione, std::string_view n) { return impostazione.nome < n; });
  // The search stops at the first name not below `nome`, which may be another name or the end.
  return riga != righe_.end() && riga->nome == nome ? riga->valore : assente;
}

}  // namespace risveglio
