// The composition root: which objects each scene holds, which component holds which
// reference, and which control calls which operation. It plays the part of a scene file.
#pragma once

#include <memory>

#include "engine/scene.h"
#include "platform/host.h"

namespace risveglio {

inline constexpr int kScenaTitolo = 0, kScenaGioco = 1;

// Scene 0 (title) or 1 (game); null for any other index.
std::unique_ptr<engine::Scene> CostruisciScena(int index, platform::Host& host);

std::unique_ptr<engine::Scene> CostruisciScenaGioco(platform::Host& host);
std::unique_ptr<engine::Scene> CostruisciScenaTitolo(platform::Host& host);

}  // namespace risveglio
