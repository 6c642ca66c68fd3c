#include "game/scene.h"

namespace risveglio {

std::unique_ptr<engine::Scene> CostruisciScenaTitolo(platform::Host& host) {
  auto scene = std::make_unique<engine::Scene>(kScenaTitolo, host);
  return scene;
}

}  // namespace risveglio
