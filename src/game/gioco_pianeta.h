// The planet scene's builders: the planet group with its globe, atmosphere and cities, the
// sliding panels and the cameras; the character's portrait; the online services. Each adds
// its components where it is called, so the call's place in a scene's builder is their start
// order.
#pragma once

#include "engine/scene.h"

namespace risveglio {

// The three sliding panels first, then the planet group: the detail slider lies on a panel.
void CostruisciPianeta(engine::Scene& scene);
void CostruisciCameraGioco(engine::Scene& scene);
void CostruisciCameraMenu(engine::Scene& scene);
// On the character panel when the scene has one; it reads its saved keys, so call it after
// Eventi is added.
void CostruisciRitratto(engine::Scene& scene);
// Achievements, leaderboard and rewarded videos, with the deployment settings built in.
void CostruisciServizi(engine::Scene& scene);

}  // namespace risveglio
