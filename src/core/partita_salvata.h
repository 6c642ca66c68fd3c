// The saved game: every key of the settings store, one row each, with what the save writes under
// it and what the game scene's start reads back from it. The save walks the rows in order and
// writes each one it has a writer for; Eventi's start walks them in the same order and reads
// each one it has a reader for. Keys that another component reads at its own start (the date,
// the portrait, the detail level, the music switch) have no reader here.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "platform/date.h"
#include "platform/settings_store.h"

namespace risveglio {

class Eventi;
class GameManager;

// What a reader needs while Eventi's start reads the saved game.
struct Lettura {
  Eventi& eventi;
  const platform::SettingsStore& store;
  GameManager* pannello;  // null: the scene has no stat panel
  platform::Date oggi;    // the calendar's date
};

struct ChiaveSalvata {
  std::string_view chiave;
  // Writes the key from the current state; null: the save leaves it alone (the title menu
  // writes it, or nobody does).
  void (*scrivi)(platform::SettingsStore& store, std::string_view chiave);
  // Reads the key back at the game scene's start; null: read elsewhere, or by nobody.
  void (*leggi)(const Lettura& lettura, std::string_view chiave);
};

// In the order of the save.
std::span<const ChiaveSalvata> PartitaSalvata();

}  // namespace risveglio
