/*
 * Formats the money for its label and lists the panel's slot bookkeeping by name.
 */
#include "core/game_manager.h"
#include "core/numeri.h"
#include "platform/fields.h"

namespace risveglio {

void GameManager::MostraDenaro(float valore) {
  // The temporary owns the characters SetText reads and lasts until that call returns; -0 shows as
  // 0.
  if (denaro != nullptr) denaro->SetText(NumeroTesto(valore));
}

// Covers the free slots and trait numbers; widget pointers are left out.
void GameManager::Describe(platform::Fields& fields) {
  fields.Add("ListaPos", ListaPos);
  fields.Add("oratore", oratore);
  fields.Add("influencer", influencer);
  fields.Add("sopravvissuto", sopravvissuto);
  fields.Add("complottista", complottista);
  fields.Add("venduto", venduto);
  fields.Add("meme", meme);
  fields.Add("spendaccione", spendaccione);
  fields.Add("beone", beone);
  fields.Add("corruzione", corruzione);
  fields.Add("vandalo", vandalo);
  fields.Add("amico", amico);
  fields.Add("marchiato", marchiato);
  fields.Add("politicante", politicante);
}

}  // namespace risveglio
