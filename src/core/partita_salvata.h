// The saved game: every key of the settings store, one row each, with what the save writes under
// it and what the game scene's start reads back from it. The save walks the rows in order and
// writes each one it has a writer for; Eventi's start walks them in the same order and reads
// each one it has a reader for. Keys that another component reads at its own start (the date,
// the portrait, the detail level, the music switch) have no reader here.
#pragma once

#include <limits>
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

// What a saved number may hold when it is read back: the range in which its field can neither
// overflow nor stand in a state the rules never reach. A value outside it, and a float that is
// not a number, count as absent, so a damaged or hostile save starts that field from its
// default instead of, say, a day counter one day from overflowing or a toxicity of 1000. The
// default takes any finite value.
struct Limiti {
  double minimo = std::numeric_limits<double>::lowest();
  double massimo = std::numeric_limits<double>::max();
};

struct ChiaveSalvata {
  std::string_view chiave;
  // Writes the key from the current state; null: the save leaves it alone (the title menu
  // writes it, or nobody does).
  void (*scrivi)(platform::SettingsStore& store, std::string_view chiave);
  // Reads the key back at the game scene's start; null: read elsewhere, or by nobody.
  void (*leggi)(const Lettura& lettura, std::string_view chiave);
  Limiti limiti = {};
};

// In the order of the save.
std::span<const ChiaveSalvata> PartitaSalvata();

// The keys the host reads back before the game scene is built (the host's record of the game
// needs them): the game's date, which every save writes; the random source's state; the record.
inline constexpr std::string_view kChiaveData = "DataAttuale", kChiaveCasuale = "Casuale",
                                  kChiaveRegistro = "Registro";

// The keys the title menu writes when it begins a new game, once it has emptied the store: all a
// new game holds when its game scene first loads. Any other key would start it part played.
inline constexpr std::string_view kChiaveLingua = "LINGUA", kChiaveSesso = "sesso",
                                  kChiaveDifficolta = "Difficolta";
inline constexpr std::string_view kChiaviNuovaPartita[] = {kChiaveLingua, kChiaveSesso,
                                                           kChiaveDifficolta};

// Whether `valore`, read from `chiave`, is within the limits of its row (a key without a row:
// any finite value). Every reader of a saved number asks this, here or at its own start.
bool NeiLimiti(std::string_view chiave, double valore);

}  // namespace risveglio
