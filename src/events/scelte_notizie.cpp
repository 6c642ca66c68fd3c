// The news: whatever the player answers, the news harms one part of the planet by 1 to 4.
#include "events/compilazione.h"
#include "events/risoluzione.h"

namespace risveglio {

namespace {

constexpr Passi Danno(Stat stat) {
  return {Tiro{1, 4}, CambiaDelTiro{stat, -1}, Popup{Rosso}};
}

constexpr Lista<RigaScelteScritta> Righe() {
  return {
      {"EVNOT1", Danno(Stat::aria), Danno(Stat::aria), Danno(Stat::aria)},
      {"EVNOT2", Danno(Stat::acqua), Danno(Stat::acqua), Danno(Stat::acqua)},
      {"EVNOT3", Danno(Stat::terra), Danno(Stat::terra), Danno(Stat::terra)},
      {"EVNOT4", Danno(Stat::acqua), Danno(Stat::acqua), Danno(Stat::acqua)},
      {"EVNOT5", Danno(Stat::terra), Danno(Stat::terra), Danno(Stat::terra)},
      {"EVNOT6", Danno(Stat::aria), Danno(Stat::aria), Danno(Stat::aria)},
  };
}

}  // namespace

std::span<const RigaScelte> ScelteNotizie() {
  return Compilata<Righe>::righe;
}

}  // namespace risveglio
