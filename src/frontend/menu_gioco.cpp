// The game screen's ways out and its two guides.
#include "core/game_manager.h"
#include "core/widget.h"
#include "platform/host.h"

namespace risveglio {

namespace {
constexpr int kScenaTitolo = 0;
}  // namespace

void GameManager::Menu() {
  Salvataggio();
  host().application.LoadScene(kScenaTitolo);
}

void GameManager::GuidaPersonaggio() {
  Capovolgi(manualePersonaggio);
}
void GameManager::GuidaDecisioni() {
  Capovolgi(manualeDecisioni);
}
void GameManager::Exit() {
  host().application.Quit();
}

}  // namespace risveglio
