#include "game/gioco_pianeta.h"
#include "game/scene.h"
#include "game/titolo_menu.h"
#include "game/titolo_testi.h"

namespace risveglio {

std::unique_ptr<engine::Scene> CostruisciScenaTitolo(platform::Host& host) {
  auto scene = std::make_unique<engine::Scene>(kScenaTitolo, host);
  CostruisciMenuTitolo(*scene);
  CostruisciCameraMenu(*scene);
  auto& menu = scene->AddComponent<LinguaMenu>("LinguaMenu");

  // The captions last: they go into the menu's panels and widgets.
  CostruisciTestiTitolo(*scene, menu);
  return scene;
}

}  // namespace risveglio
