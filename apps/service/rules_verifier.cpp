#include "apps/service/rules_verifier.h"

#include "core_version.h"
#include "replay/replay.h"

namespace risveglio::service {

namespace {
// A game day is 100 frames of the game scene: more days than the frames played give began
// from a save already under way, not from a new game.
constexpr long long kFramesPerDay = 100;
}  // namespace

std::string_view RulesVerifier::Core() const {
  return engine::kCoreVersion;
}

std::variant<Replayed, ReplayRefused> RulesVerifier::Replay(std::string_view record,
                                                            int dayLimit) const {
  replay::Limits limits;
  limits.days = dayLimit;
  limits.newGame = true;
  replay::Result result;
  background_.Run([&] { result = replay::Replay(record, limits); });
  if (!result.error.empty()) return ReplayRefused{result.error, result.day};
  if (result.days > result.ticks / kFramesPerDay + 1)
    return ReplayRefused{"the record does not begin a new game: " + std::to_string(result.days) +
                             " days in " + std::to_string(result.ticks) + " frames",
                         0};
  Replayed replayed;
  replayed.days = result.days;
  replayed.ending = std::move(result.ending);
  replayed.difficulty = result.difficulty;
  replayed.score = result.score;
  replayed.achievements = std::move(result.achievements);
  replayed.state = std::move(result.state);
  replayed.answers = std::move(result.answers);
  return replayed;
}

}  // namespace risveglio::service
