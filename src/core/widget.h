// Writes to the interface objects a component refers to. A scene that builds less (a test, a
// smaller screen) leaves some references null, and a write to a missing object does nothing.
#pragma once

#include <string_view>

#include "platform/widgets.h"

namespace risveglio {

inline void Mostra(platform::Object* oggetto, bool attivo) {
  if (oggetto) oggetto->SetActive(attivo);
}

// Shows a hidden object, hides a shown one.
inline void Capovolgi(platform::Object* oggetto) {
  if (oggetto) oggetto->SetActive(!oggetto->active());
}

inline void Scrivi(platform::Label* etichetta, std::string_view testo) {
  if (etichetta) etichetta->SetText(testo);
}

inline void Disegna(platform::Image* immagine, std::string_view figura) {
  if (immagine) immagine->SetPicture(figura);
}

}  // namespace risveglio
