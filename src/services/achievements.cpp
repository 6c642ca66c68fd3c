#include "services/achievements.h"

namespace risveglio {

namespace {
std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}
}  // namespace

Achievements Achievements::FromSettings(std::string_view text) {
  Achievements result;
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    line = line.substr(0, line.find('#'));
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    const auto name = Trim(line.substr(0, equals));
    const auto id = Trim(line.substr(equals + 1));
    if (!name.empty() && !id.empty()) result.identificativi_[std::string(name)] = id;
  }
  return result;
}

std::string_view Achievements::Identificativo(std::string_view costante) const {
  auto it = identificativi_.find(costante);
  return it == identificativi_.end() ? costante : std::string_view(it->second);
}

}  // namespace risveglio
