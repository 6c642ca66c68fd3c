// One simulated player: begins a new game as a person would, then plays it to its end with
// the controls a player has (presses by name, waiting frames), looking only at what is on
// screen (the event windows, the end menu) and at the state's fields. It never writes a field.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "apps/sim/effects.h"
#include "apps/sim/policy.h"
#include "apps/sim/record.h"

namespace risveglio::sim {

struct GameSettings {
  int difficulty = 1;
  int maxDays = 3650;
  int sampleEvery = 10;  // days between two samples of the series
};

// The fields a game's snapshots hold: the series, then whatever the policy reads.
std::vector<std::string> TrackedFields(const Policy& policy);
// The first field the policy reads that the game scene does not have, or empty.
std::string UnknownField(const Policy& policy);

class Player {
 public:
  // `learned` may be null (no survey): the policy then picks at random. Snapshots hold the
  // `tracked` fields, to which `policy` must be bound. All three must outlive the player.
  Player(const Policy& policy, const Effects* learned, const std::vector<std::string>& tracked,
         GameSettings settings)
      : policy_(policy), learned_(learned), tracked_(tracked), settings_(settings) {}

  // The game of these seeds: the game's own random source, and the player's whims.
  GameRecord Play(std::uint64_t gameSeed, std::uint64_t whimSeed) const;

 private:
  const Policy& policy_;
  const Effects* learned_;
  const std::vector<std::string>& tracked_;
  GameSettings settings_;
};

}  // namespace risveglio::sim
