/*
 * Stores the value as given, without bounding it, before looking for a panel, so the world state
 * changes even where nothing displays it.
 */
#include "core/statistiche.h"

namespace risveglio {

void ScriviStatistica(Eventi& ev, Stat stat, float valore) {
  Valore(ev, stat) = valore;
  GameManager* pannello = GameManager::instance;
  if (pannello == nullptr) return;
  const Statistica& statistica = StatisticaDi(stat);
  if (statistica.slider == nullptr)
    pannello->MostraDenaro(valore);
  else if (platform::Slider* slider = pannello->*statistica.slider)
    slider->SetValue(valore);
}

}  // namespace risveglio
