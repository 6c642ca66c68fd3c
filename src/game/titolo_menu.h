// The title menu: its components, panels, buttons and music.
#pragma once

#include "engine/scene.h"

namespace risveglio {

// The values the two sex buttons pass to InizioPartita.AvanzamentoAMenu: above 10 is a woman.
inline constexpr int kSessoUomo = 5, kSessoDonna = 15;

// The intro plays its story for eight seconds before the game scene loads.
inline constexpr float kDurataIntro = 8 * 60;

void CostruisciMenuTitolo(engine::Scene& scene);

}  // namespace risveglio
