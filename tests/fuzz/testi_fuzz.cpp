// The text lookups on any key, language and friend's name: every table answers, the empty
// text for what it lacks, and never fails.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "text/tabelle.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  // The first byte chooses the table and the day count; the rest splits at its first two
  // zero bytes into key, language and friend.
  const std::uint8_t scelta = data[0];
  std::string_view resto(reinterpret_cast<const char*>(data + 1), size - 1);
  auto parte = [&resto] {
    const auto fine = resto.find('\0');
    const std::string_view testo = resto.substr(0, fine);
    resto = fine == std::string_view::npos ? std::string_view{} : resto.substr(fine + 1);
    return testo;
  };
  const std::string_view chiave = parte(), lingua = parte(), amico = resto;
  constexpr text::Tabella kTabelle[] = {
      text::Tabella::Dizionario, text::Tabella::DiscorsiTraduzione, text::Tabella::ScelteTraduzione,
      text::Tabella::Interfaccia};
  const text::Contesto contesto{(scelta >> 2) * 1000003 - 64000000, amico};
  text::Cerca(kTabelle[scelta & 3], chiave, lingua, contesto);
  text::TabellaPerNome(chiave);
  return 0;
}
