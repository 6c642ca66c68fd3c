// What the rules tell the planet on screen: the look the world's state gives it, that toxicity
// has moved (the globe and its atmosphere follow it), and that industry is renewable, so the
// cities' smoke clears. The globe (scene/) answers for the planet group through `instance`;
// with none, nothing shows.
#pragma once

#include "platform/component.h"

namespace risveglio {

enum class AspettoPianeta { kSano, kAcquaPutrida, kDeserto, kSerra };

class VistaPianeta : public platform::Registered<VistaPianeta> {
 public:
  virtual ~VistaPianeta() = default;

  virtual void MostraPianeta(AspettoPianeta aspetto) = 0;
  virtual void TossicitaPerIlPianeta() = 0;
  virtual void PulisciPianeta() = 0;
};

}  // namespace risveglio
