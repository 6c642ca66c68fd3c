#include "services/achievements.h"

namespace risveglio {

Achievements Achievements::FromSettings(std::string_view text) {
  Achievements result;
  result.identificativi_ = Impostazioni::Leggi(text);
  return result;
}

std::string_view Achievements::Identificativo(std::string_view costante) const {
  return identificativi_.Valore(costante, costante);
}

}  // namespace risveglio
