/*
 * Turns entry names into service identifiers by settings lookup.
 */
#include "services/achievements.h"

#include "services/tabella_achievements.h"

namespace risveglio {

Achievements Achievements::FromSettings(const Impostazioni& impostazioni) {
  Achievements result;
  result.identificativi_ = impostazioni;
  result.leaderboard_ = result.Identificativo(kLeaderboard);
  return result;
}

std::string_view Achievements::Identificativo(std::string_view costante) const {
  // The fallback is the caller's own view, so its characters must outlive the result.
  return identificativi_.Valore(costante, costante);
}

}  // namespace risveglio
