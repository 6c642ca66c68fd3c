// Salvataggio: the whole saved game, one key after another in the order of the saved-game table,
// then made durable at once.
#include "core/game_manager.h"
#include "core/partita_salvata.h"
#include "platform/host.h"

namespace risveglio {

void GameManager::Salvataggio() {
  platform::SettingsStore& store = host().store;
  if (store.Unread()) return;
  for (const ChiaveSalvata& riga : PartitaSalvata())
    if (riga.scrivi) riga.scrivi(store, riga.chiave);
  store.Save();
}

}  // namespace risveglio
