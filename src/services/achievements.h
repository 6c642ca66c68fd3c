// Achievements: the identifiers the online game service gave each entry (30 achievements and
// the leaderboard). They are settings of the deployment, built in from
// services/data/achievements.ini; an entry without a setting uses its own name.
#pragma once

#include <string_view>

#include "services/impostazioni.h"

namespace risveglio {

class Achievements {
 public:
  static Achievements FromSettings(const Impostazioni& impostazioni);

  // The identifier of an entry (an achievement constant or the leaderboard).
  std::string_view Identificativo(std::string_view costante) const;

 private:
  Impostazioni identificativi_;
};

}  // namespace risveglio
