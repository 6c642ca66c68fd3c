// Cittadine: the cities of the planet and their industry smoke.
#pragma once

#include "platform/component.h"

namespace risveglio {

class Cittadine : public platform::Component, public platform::Registered<Cittadine> {
 public:
  void Awake() override { Register(); }
  // Clears the industry smoke once the industry is renewable.
  void PulisciPianeta();
};

}  // namespace risveglio
