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
  // The leaderboard's identifier, looked up once: an ended game sends its days every frame.
  std::string_view Leaderboard() const { return leaderboard_; }

 private:
  Impostazioni identificativi_;
  std::string_view leaderboard_;
};

}  // namespace risveglio
