// The fixed captions of the title screen, for LinguaMenu to write.
#pragma once

#include "engine/scene.h"
#include "interfaccia/lingua_menu.h"

namespace risveglio {

// Call once the menu's panels, its continue button and its loading text are built: the
// captions go into them.
void CostruisciTestiTitolo(engine::Scene& scene, LinguaMenu& menu);

}  // namespace risveglio
