// A whole game on the in-memory host: the store, the scripted random source, a fixed date, the
// log and the two local services, with the engine running our two scenes. Tests, the console
// and the simulator play through it.
#pragma once

#include <cstdint>

#include "engine/game.h"
#include "engine/local_hosts.h"
#include "engine/memory_store.h"
#include "engine/scripted_random.h"

namespace risveglio {

class PartitaLocale {
 public:
  explicit PartitaLocale(std::uint64_t seed = 1,
                         platform::Date today = platform::Date(std::chrono::year(2026) /
                                                               std::chrono::March / 1));
  // Plays on another store (the console's file store); it must outlive this game.
  PartitaLocale(platform::SettingsStore& store, std::uint64_t seed, platform::Date today);

  engine::Game& game() { return game_; }
  engine::Scene* scene() { return game_.scene(); }
  engine::MemoryLog& log() { return log_; }
  platform::SettingsStore& store() { return store_; }
  engine::ScriptedRandom& random() { return random_; }
  engine::FixedDate& date() { return date_; }
  engine::LocalGameService& games() { return games_; }
  // The game service's own store of unlocks and best score, apart from the save.
  engine::MemoryStore& serviceStore() { return service_store_; }
  engine::LocalVideoService& videos() { return videos_; }
  // The calls made to both services, in order.
  engine::ServiceCalls& serviceCalls() { return service_calls_; }

  void Load(int scene) { game_.Load(scene); }
  // The simulator's games: once the game scene runs nothing reads the in-memory store again
  // (no scene is loaded after it), so the game's saves into it are skipped.
  void StoreUnread() { memory_store_.NothingReadsAgain(); }
  // A replay's: the next save is read again (a continuation loads it).
  void StoreReadAgain() { memory_store_.ReadAgain(); }
  // A replay's: nothing reads back the calls made to the services nor the scores sent (an
  // ended game sends its score every frame), so none is kept.
  void KeepNoCalls();
  void Frames(int count) {
    for (int i = 0; i < count; ++i) game_.Frame();
  }
  // Calls a control's operation as a press would; false if the scene has no such control.
  bool Press(std::string_view control, std::string_view argument = {});

 private:
  engine::MemoryLog log_;
  engine::MemoryStore memory_store_;
  platform::SettingsStore& store_;
  engine::ScriptedRandom random_;
  engine::FixedDate date_;
  engine::MemoryStore service_store_;
  engine::ServiceCalls service_calls_;
  engine::LocalGameService games_;
  engine::LocalVideoService videos_;
  engine::Game game_;
};

}  // namespace risveglio
