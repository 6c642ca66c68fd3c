// What the service asks of the rules: play a game's record from its start on a fresh game and
// say how it went. Results rank only on what the replay reached.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace risveglio::service {

struct Replayed {
  int days = 0;
  std::string ending;                     // "Toxic", the ending event's code, or "" still going
  int difficulty = 1;                     // 1 easy, 2 hard
  std::int64_t score = 0;                 // what the game sent to the leaderboard
  std::vector<std::string> achievements;  // the keys the game reported (`Novizio`, …)
  std::string state;                      // a digest of the final world state
  std::vector<std::pair<std::string, int>> answers;  // each event answered, and the answer (1–3)
};

// A record the rules cannot play to its end: what went wrong and the first game day of it.
struct ReplayRefused {
  std::string error;
  int day = 0;
};

class Verifier {
 public:
  virtual ~Verifier() = default;
  // The core version of this build's rules: the only records it can replay.
  virtual std::string_view Core() const = 0;
  // Plays `record` (the record's JSON text, already checked to be of this core) for at most
  // `dayLimit` game days.
  virtual std::variant<Replayed, ReplayRefused> Replay(std::string_view record,
                                                       int dayLimit) const = 0;
};

}  // namespace risveglio::service
