// The controls of the two event windows on the game screen.
#pragma once

#include "core/eventi.h"
#include "engine/scene.h"

namespace risveglio {

void CollegaFinestreEventi(engine::Scene& scene, Eventi& ev);

}  // namespace risveglio
