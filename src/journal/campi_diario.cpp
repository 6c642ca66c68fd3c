/*
 * Reads the recorded fields through the member pointers of kCampiDiario. A row's index there is
 * also its index in a snapshot, so the two can be matched by position.
 */
#include "journal/campi_diario.h"

namespace risveglio {

Istantanea Fotografa(const Eventi& ev) {
  Istantanea valori{};
  for (std::size_t i = 0; i < kNumeroCampi; ++i) {
    valori[i] = std::visit(
        [&ev](auto campo) -> double {
          const auto& valore = ev.*campo;
          if constexpr (std::is_same_v<std::decay_t<decltype(valore)>, bool>)
            return valore ? 1 : 0;
          else
            return double(valore);
        },
        kCampiDiario[i].campo);
  }
  return valori;
}

std::optional<std::size_t> CampoPerNome(std::string_view nome) {
  // The match is exact, including upper and lower case.
  for (std::size_t i = 0; i < kNumeroCampi; ++i)
    if (kCampiDiario[i].nome == nome) return i;
  return std::nullopt;
}

}  // namespace risveglio
