#include "services/impostazioni.h"

namespace risveglio {

namespace {
std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}
}  // namespace

Impostazioni Impostazioni::Leggi(std::string_view testo) {
  Impostazioni result;
  while (!testo.empty()) {
    const auto end = testo.find('\n');
    std::string_view line = testo.substr(0, end);
    testo = end == std::string_view::npos ? std::string_view{} : testo.substr(end + 1);
    line = line.substr(0, line.find('#'));
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    const auto name = Trim(line.substr(0, equals));
    const auto value = Trim(line.substr(equals + 1));
    if (!name.empty() && !value.empty()) result.valori_[std::string(name)] = value;
  }
  return result;
}

std::string_view Impostazioni::Valore(std::string_view nome, std::string_view assente) const {
  auto it = valori_.find(nome);
  return it == valori_.end() ? assente : std::string_view(it->second);
}

}  // namespace risveglio
