// The fixed captions of the game screen, for LinguaInterfaccia to write.
#pragma once

#include "engine/scene.h"
#include "interfaccia/lingua_interfaccia.h"

namespace risveglio {

// Call once the panels and the ambition button are built: the captions go into them.
void CostruisciTestiGioco(engine::Scene& scene, LinguaInterfaccia& lingua);

}  // namespace risveglio
