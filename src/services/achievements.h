// Achievements: the identifiers the online game service gave each entry. They are settings of
// the deployment, read from the settings text that ships with the game
// (services/data/achievements.ini); an entry without a setting uses its own name.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace risveglio {

class Achievements {
 public:
  // Reads "name = identifier" lines; '#' starts a comment.
  static Achievements FromSettings(std::string_view text);

  // The identifier of an entry (an achievement constant or the leaderboard).
  std::string_view Identificativo(std::string_view costante) const;

 private:
  std::map<std::string, std::string, std::less<>> identificativi_;
};

}  // namespace risveglio
