/*
 * Ties the four answer controls of the event windows to Eventi, ignoring the press's argument; ev
 * is held by reference and must outlive the bindings.
 */
#include "game/gioco_eventi.h"

namespace risveglio {

void CollegaFinestreEventi(engine::Scene& scene, Eventi& ev) {
  scene.Bind("Eventi.Scelta1", [&ev](std::string_view) { ev.Scelta1(); });
  scene.Bind("Eventi.Scelta2", [&ev](std::string_view) { ev.Scelta2(); });
  scene.Bind("Eventi.Scelta3", [&ev](std::string_view) { ev.Scelta3(); });
  scene.Bind("Eventi.SceltaSola", [&ev](std::string_view) { ev.SceltaSola(); });
}

}  // namespace risveglio
