#include "core/game_manager.h"
#include "platform/host.h"

namespace risveglio {

void GameManager::Salvataggio() { host().store.Save(); }

}  // namespace risveglio
