// Plays a game's record again from its start on a fresh game on the in-memory host, with the
// rules of this build, as the game service does before it ranks a result.
//
// The contract: Replay(record) reads the record's text (engine/record.h: as the console's
// `record` prints it and the save keeps it), refuses one of another core version, then starts a
// game from the record's seed, start date and saved keys, and gives every input at its frame:
// each press and slide by its number in the game scene's lists, each video notification, each
// continuation from the save (the game is saved there and its scene built again, as the device
// did). It plays on to the frame the record was taken on. It answers the days reached, the
// ending, the best score sent, the achievements earned and a digest of the world state, or,
// when it cannot replay the record, why and the game day it stopped on: a record that does not
// read, one of another core version, a press or slide that names nothing in the game scene or
// comes while the game scene is not loaded, the limits of work passed, with `newGame` a start
// store that does not begin a new game. The limits bound the work a record can ask for. With
// `daily`, the digest after each game day is kept too, so two replays can be compared day by day.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class Game;
}

namespace risveglio::replay {

struct Limits {
  long long ticks = 5'000'000;  // frames of the game scene: ten years of play take ~400,000
  int days = 20 * 366;
  bool daily = false;  // keep the digest after each game day
  // Refuse a record whose start store holds more than the title menu writes for a new game: a
  // game begun part played, or with easier statistics, ranks nowhere.
  bool newGame = false;
};

struct Result {
  std::string error;       // empty when the record was replayed to its end
  int day = 0;             // with an error: the game day it stopped on
  int days = 0;            // the game days reached
  std::string ending;      // "Toxic", the ending event's code, or empty while the game goes on
  int difficulty = 1;      // the game's difficulty: 1 easy, 2 hard
  std::int64_t score = 0;  // the best score sent to the leaderboard
  std::vector<std::string> achievements;  // the keys unlocked, in the achievement table's order
  std::string state;                      // the world state's digest at the end
  std::vector<std::string> daily;         // with Limits::daily: the digest after day 1, 2, …
  long long ticks = 0;                    // frames of the game scene played
  std::string core;                       // the record's core version
  // Each window answered (the event or follow-up context, as the journal names it) and the
  // answer (1 to 3), in the order they came.
  std::vector<std::pair<std::string, int>> answers;
};

Result Replay(std::string_view record, const Limits& limits = {});

// The digest of the world state of the game scene `game` has loaded, as Result::state gives
// it; empty when the game scene is not loaded.
std::string StateDigest(engine::Game& game);

// The console's answer: {"days":N,"ending":"…","score":N,"achievements":[…],"state":"…"}, or
// "error: day D: …".
std::string ResultJson(const Result& result);

}  // namespace risveglio::replay
