// Eventi::CacciaISoldi: the rewards of the videos and of the decisions that earn money,
// followers or a sponsor. The more sponsorship, the larger every later money and followers
// reward.
#include <string_view>

#include "core/eventi.h"
#include "core/numeri.h"
#include "core/statistiche.h"

namespace risveglio {

namespace {

struct Ricompensa {
  std::string_view valuta;
  Stat stat;
  float base, perSponsor;
};

constexpr Ricompensa kRicompense[] = {
    {"soldi", Stat::denaro, 2000, 100},
    {"followers", Stat::followers, 500, 10},
    {"sponsor", Stat::sponsor, 1, 0},
};

}  // namespace

void Eventi::CacciaISoldi(std::string_view valuta) {
  for (const Ricompensa& ricompensa : kRicompense) {
    if (ricompensa.valuta != valuta) continue;
    const float importo = ricompensa.base + ricompensa.perSponsor * sponsor;
    SommaStatistica(*this, ricompensa.stat, importo);
    const std::string_view frase = StatisticaDi(ricompensa.stat).frase.chiave;
    CreaInformazioni(Dizionario(frase) + " + " + Numero(importo), TipoPopup::Verde);
    return;
  }
}

}  // namespace risveglio
