// The player's own controls on the game screen: the decisions of the week, the ambitions panel
// with its two options, and the traits panel.
#pragma once

#include "core/eventi.h"
#include "engine/scene.h"

namespace risveglio {

// Needs the character panel and the ambitions panel in the scene; call it before the captions,
// which go onto the traits panel.
void CostruisciDecisioni(engine::Scene& scene, Eventi& ev);

}  // namespace risveglio
