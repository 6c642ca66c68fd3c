// A balance study: many games of one policy, each seeded from the study's seed and its own
// index, played side by side on several threads (one game per thread at a time). Results are
// gathered in the order of the games, so they do not depend on the number of threads.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "apps/sim/effects.h"
#include "apps/sim/policy.h"
#include "apps/sim/record.h"

namespace risveglio::sim {

struct StudyOptions {
  int games = 100;
  std::uint64_t seed = 1;
  int threads = 1;
  int difficulty = 1;
  int maxDays = 3650;
  // Games of random play first, from which a policy with weights learns what choices do.
  int survey = 200;
};

struct StudyResult {
  std::vector<GameRecord> games;     // their effects are merged into `effects`
  Effects effects;                   // what the choices did in the study's games
  std::vector<std::string> tracked;  // the fields of the effects, in order
  int surveyGames = 0;
  long long daysPlayed = 0;  // survey included
  double seconds = 0;
};

// The days between two samples of the series: about a hundred points over the day cap.
int SampleEvery(int maxDays);

// Told (done, total) now and then while the games run.
using Progress = std::function<void(int done, int total)>;

// `policy` must not be bound yet.
StudyResult RunStudy(const StudyOptions& options, Policy policy, const Progress& progress = {});

}  // namespace risveglio::sim
