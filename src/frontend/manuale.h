// Manuale: the component of a guide panel; it only closes its panel.
#pragma once

#include "platform/component.h"
#include "platform/widgets.h"

namespace risveglio {

class Manuale : public platform::Component {
 public:
  explicit Manuale(platform::Object& pannello) : pannello_(pannello) {}
  void Chiudi() { pannello_.SetActive(false); }

 private:
  platform::Object& pannello_;
};

}  // namespace risveglio
