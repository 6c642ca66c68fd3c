// What the rules tell the online game service: an achievement reached, by its key, and the days
// a game has lasted, for the leaderboard. The service's component (services/) answers through
// `instance`; with none, nothing is sent.
#pragma once

#include <string_view>

#include "platform/component.h"

namespace risveglio {

class Traguardi : public platform::Registered<Traguardi> {
 public:
  virtual ~Traguardi() = default;

  // Unlocks the achievement of a known key; any other key does nothing.
  virtual void Sblocca(std::string_view chiave) = 0;
  // Sends the days played to the leaderboard, or asks for a sign-in first.
  virtual void InviaGiorni(int giorni) = 0;
};

}  // namespace risveglio
