// What one simulated game leaves behind for the report.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "apps/sim/effects.h"

namespace risveglio::sim {

// The statistics drawn over the days, in this order; every snapshot starts with them.
inline constexpr std::array<std::string_view, 6> kSeries = {"aria",  "acqua",  "terra",
                                                            "Toxic", "denaro", "followers"};
using Sample = std::array<float, kSeries.size()>;

struct GameRecord {
  int days = 0;
  std::string ending;                              // an id of kEndings
  bool fromTitle = false;                          // begun with the title menu's new-game buttons
  std::vector<std::string> achievements;           // keys unlocked, in the table's order
  std::map<std::string, int, std::less<>> events;  // code -> times opened
  std::vector<Sample> samples;  // at days 0, every, 2 × every, … while the game ran
  Effects effects;
  int unanswered = 0;  // windows that had no button the player could press
};

}  // namespace risveglio::sim
