// The game screen's menu, guide and exit buttons and its music.
#pragma once

#include "core/game_manager.h"
#include "engine/scene.h"
#include "frontend/audio_manager.h"

namespace risveglio {

void CostruisciMenuGioco(engine::Scene& scene, GameManager& gm, AudioManager& audio);

}  // namespace risveglio
