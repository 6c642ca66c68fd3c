#include "journal/campi_diario.h"

#include <utility>

namespace risveglio {

namespace {

// The field of row I, read as a double; the row's kind of field is known at compile time.
template <std::size_t I>
double Leggi(const Eventi& ev) {
  constexpr auto& campo = kCampiDiario[I].campo;
  const auto& valore = ev.*std::get<campo.index()>(campo);
  if constexpr (std::is_same_v<std::decay_t<decltype(valore)>, bool>)
    return valore ? 1 : 0;
  else
    return double(valore);
}

// Unrolled, as each press and each day takes one or two of these.
template <std::size_t... I>
Istantanea FotografaTutti(const Eventi& ev, std::index_sequence<I...> /*righe*/) {
  return {Leggi<I>(ev)...};
}

}  // namespace

Istantanea Fotografa(const Eventi& ev) {
  return FotografaTutti(ev, std::make_index_sequence<kNumeroCampi>{});
}

std::optional<std::size_t> CampoPerNome(std::string_view nome) {
  // The match is exact, including upper and lower case.
  for (std::size_t i = 0; i < kNumeroCampi; ++i)
    if (kCampiDiario[i].nome == nome) return i;
  return std::nullopt;
}

}  // namespace risveglio
