// Eventi::CacciaISoldi: the rewards of the videos and of the decisions that earn money,
// followers or a sponsor. The more sponsorship, the larger every later money and followers
// reward.
#include <string_view>

#include "core/eventi.h"
#include "core/game_manager.h"
#include "core/numeri.h"

namespace risveglio {

namespace {

struct Ricompensa {
  std::string_view valuta;
  float Eventi::*statistica;
  float base, perSponsor;
  platform::Slider* GameManager::*slider;  // null: money, shown on its label
  std::string_view frase;
};

constexpr Ricompensa kRicompense[] = {
    {"soldi", &Eventi::denaro, 2000, 100, nullptr, "denaro"},
    {"followers", &Eventi::followers, 500, 10, &GameManager::followers, "followers"},
    {"sponsor", &Eventi::sponsor, 1, 0, &GameManager::sponsor, "sponsor"},
};

}  // namespace

void Eventi::CacciaISoldi(std::string_view valuta) {
  for (const Ricompensa& ricompensa : kRicompense) {
    if (ricompensa.valuta != valuta) continue;
    const float importo = ricompensa.base + ricompensa.perSponsor * sponsor;
    float& statistica = this->*ricompensa.statistica;
    statistica += importo;
    if (GameManager* pannello = GameManager::instance) {
      if (ricompensa.slider == nullptr)
        pannello->MostraDenaro(statistica);
      else if (pannello->*ricompensa.slider)
        (pannello->*ricompensa.slider)->SetValue(statistica);
    }
    CreaInformazioni(Dizionario(ricompensa.frase) + " + " + Numero(importo), 3);
    return;
  }
}

}  // namespace risveglio
