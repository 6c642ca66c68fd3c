/*
 * Builds the engine's game on local hosts, joins both services to it and to one shared call list,
 * and forwards presses.
 */
#include "game/partita_locale.h"

#include "game/scene.h"

namespace risveglio {

// Only a reference is taken here, before memory_store_ is constructed; being declared ahead of
// game_, it is ready when game_ receives it.
PartitaLocale::PartitaLocale(std::uint64_t seed, platform::Date today)
    : PartitaLocale(memory_store_, seed, today) {}

PartitaLocale::PartitaLocale(platform::SettingsStore& store, std::uint64_t seed,
                             platform::Date today)
    : store_(store),
      random_(log_, seed),
      date_(today),
      games_(service_store_),
      game_(store_, random_, date_, log_, games_, videos_, CostruisciScena) {
  game_.RecordGame(kPartitaRegistrata);
  videos_.Notify(game_.recorder());
  games_.RecordCalls(&service_calls_);
  videos_.RecordCalls(&service_calls_);
  videos_.DeliverThrough(game_);
}

void PartitaLocale::KeepNoCalls() {
  games_.RecordCalls(nullptr);
  videos_.RecordCalls(nullptr);
  games_.KeepHistory(false);
}

bool PartitaLocale::Press(std::string_view control, std::string_view argument) {
  return game_.Press(control, argument);
}

}  // namespace risveglio
