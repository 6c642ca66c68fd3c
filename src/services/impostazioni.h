// Settings of the deployment: the identifiers of the online services, as the settings files
// under services/data/ give them. The build checks each file and compiles its settings in, in
// name order; the game only looks them up.
#pragma once

#include <span>
#include <string_view>

namespace risveglio {

struct Impostazione {
  std::string_view nome, valore;
};

class Impostazioni {
 public:
  constexpr Impostazioni() = default;
  // The settings, in name order.
  constexpr explicit Impostazioni(std::span<const Impostazione> righe) : righe_(righe) {}

  // The value of a name, or `assente` when the settings lack it.
  std::string_view Valore(std::string_view nome, std::string_view assente = {}) const;

 private:
  std::span<const Impostazione> righe_;
};

// The settings files as they were built in.
namespace distribuzione {
extern const Impostazioni kAchievements;  // services/data/achievements.ini
extern const Impostazioni kAds;           // services/data/ads.ini
}  // namespace distribuzione

}  // namespace risveglio
