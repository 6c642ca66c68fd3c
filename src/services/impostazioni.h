// Settings of the deployment: "name = value" lines, as the settings files under services/data/
// hold them ('#' starts a comment). The files are checked and compiled in when the game is
// built; this reads them back.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace risveglio {

class Impostazioni {
 public:
  static Impostazioni Leggi(std::string_view testo);

  // The value of a name, or `assente` when the settings lack it.
  std::string_view Valore(std::string_view nome, std::string_view assente = {}) const;

 private:
  std::map<std::string, std::string, std::less<>> valori_;
};

// The settings files as they were built in.
namespace distribuzione {
extern const std::string_view kAchievements;  // services/data/achievements.ini
extern const std::string_view kAds;           // services/data/ads.ini
}  // namespace distribuzione

}  // namespace risveglio
