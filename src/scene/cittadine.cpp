#include "scene/cittadine.h"

namespace risveglio {

void Cittadine::PulisciPianeta() {}

}  // namespace risveglio
