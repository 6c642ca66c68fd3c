/*
 * Toggles a panel's animation switch, its buttons, then the planet, skipping a null animator or
 * planet.
 */
#include "scene/schede.h"

#include "scene/sposta_pianeta.h"

namespace risveglio {

template <class T>
void Scheda<T>::ApriChiudi() {
  if (animator) animator->SetBool("Click", !animator->GetBool("Click"));
  CapovolgiBottoni();
  if (SpostaPianeta::instance) SpostaPianeta::instance->SpostamentoMondo();
}

// Without its line here, a panel's ApriChiudi would not link from other files.
template class Scheda<SpostamentoSchedaDecisioni>;
template class Scheda<SpostamentoSchedaPersonaggio>;
template class Scheda<SpostamentoSchede>;

}  // namespace risveglio
