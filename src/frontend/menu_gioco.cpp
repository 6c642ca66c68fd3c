// The game screen's ways out and its two guides.
#include "core/game_manager.h"
#include "platform/host.h"

namespace risveglio {

namespace {
constexpr int kScenaTitolo = 0;

void Alterna(platform::Object* pannello) {
  if (pannello) pannello->SetActive(!pannello->active());
}
}  // namespace

void GameManager::Menu() {
  Salvataggio();
  host().application.LoadScene(kScenaTitolo);
}

void GameManager::GuidaPersonaggio() {
  Alterna(manualePersonaggio);
}
void GameManager::GuidaDecisioni() {
  Alterna(manualeDecisioni);
}
void GameManager::Exit() {
  host().application.Quit();
}

}  // namespace risveglio
