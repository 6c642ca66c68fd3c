// The character panel's trait slots, and its badges of the movement and the government.
#include <algorithm>

#include "core/eventi.h"
#include "core/game_manager.h"
#include "core/interfaccia_in_lingua.h"
#include "core/tabella_tratti.h"

namespace risveglio {

void GameManager::TrattoAcquisito(std::string_view tratto) {
  // The lowest free slot; the list stays in order as slots are freed in their place.
  if (const auto libero = std::min_element(ListaPos.begin(), ListaPos.end());
      libero != ListaPos.end()) {
    const int n = *libero;
    const Tratto* riga = CercaTratto(tratto);
    if (platform::Image* immagine = tratti[n - 1]) {
      immagine->SetActive(true);
      immagine->SetPicture(riga ? riga->immagine : kImmagineSenzaTratto);
    }
    if (riga && riga->slot) this->*(riga->slot) = n;
    ListaPos.erase(libero);
  }
  if (tratto == "TRSPE" && InterfacciaInLingua::instance && Eventi::instance)
    InterfacciaInLingua::instance->Inflazione(float(Eventi::instance->TRSPE));
}

void GameManager::TogliTratto(std::string_view tratto) {
  const Tratto* riga = CercaTratto(tratto);
  if (riga == nullptr || riga->slot == nullptr) return;
  const int n = this->*(riga->slot);
  if (n < 1 || n > 13) return;
  // Only a slot that still shows this trait is freed: one already free, or given since to
  // another trait, stays as it is, so two traits never share a slot.
  platform::Image* immagine = tratti[n - 1];
  if (std::find(ListaPos.begin(), ListaPos.end(), n) != ListaPos.end() ||
      (immagine && immagine->picture() != riga->immagine))
    return;
  if (immagine) immagine->SetActive(false);
  ListaPos.insert(std::upper_bound(ListaPos.begin(), ListaPos.end(), n), n);
}

void GameManager::EventoRappresentato(std::string_view evento) {
  if (evento == "MOVIMENTO" && Movimento) Movimento->SetActive(true);
  if (evento == "GOVERNO" && Governo) Governo->SetActive(true);
}

}  // namespace risveglio
