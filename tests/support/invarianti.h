// What must hold in a running game whatever the player pressed or the save held, for the
// hostile-save tests, the fuzz targets and the soak: no float that is not a number in any field
// or widget, toxicity within 0 and 100, every trait slot either free or showing one trait, no
// trait with a picture of its own in two slots; and right after a bounds check, every bounded
// statistic within its range.
#pragma once

#include <string>
#include <vector>

#include "engine/scene.h"

namespace risveglio {
class Eventi;
}

namespace risveglio::prova {

// Whether the next running frame brings the event block, and with it the bounds check.
bool LimiteInArrivo(const Eventi& eventi);

// What does not hold in the loaded scene, one line each; empty when all holds. `dopoIlLimite`
// adds the bounded statistics, for the frame that has just run a bounds check.
std::vector<std::string> Violazioni(const engine::Scene& scene, bool dopoIlLimite);

}  // namespace risveglio::prova
