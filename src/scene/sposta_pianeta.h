// SpostaPianeta: the planet group, which slides aside while a side panel is out. Its animation
// does the motion; this only flips the switch.
#pragma once

#include "platform/component.h"
#include "platform/widgets.h"

namespace risveglio {

class SpostaPianeta : public platform::Component, public platform::Registered<SpostaPianeta> {
 public:
  platform::Animator* animator = nullptr;  // with the boolean "Sposta"

  void Awake() override { Register(); }
  // Aside if in the middle, back if aside.
  void SpostamentoMondo();
};

}  // namespace risveglio
