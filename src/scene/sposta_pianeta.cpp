/*
 * Inverts the animator's current boolean, so a second call undoes the first.
 */
#include "scene/sposta_pianeta.h"

namespace risveglio {

void SpostaPianeta::SpostamentoMondo() {
  if (animator) animator->SetBool("Sposta", !animator->GetBool("Sposta"));
}

}  // namespace risveglio
