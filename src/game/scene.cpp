/*
 * Turns a scene index into a call to that scene's builder, passing the host through.
 */
#include "game/scene.h"

namespace risveglio {

std::unique_ptr<engine::Scene> CostruisciScena(int index, platform::Host& host) {
  if (index == kScenaTitolo) return CostruisciScenaTitolo(host);
  if (index == kScenaGioco) return CostruisciScenaGioco(host);
  return nullptr;
}

}  // namespace risveglio
