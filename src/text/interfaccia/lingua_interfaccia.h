// LinguaInterfaccia: writes the fixed captions of the game screen in the chosen language, and
// the decision costs as the spendthrift trait raises them.
#pragma once

#include <string>
#include <string_view>

#include "platform/component.h"

namespace risveglio {

class LinguaInterfaccia : public platform::Component,
                          public platform::Registered<LinguaInterfaccia> {
 public:
  std::string language = "ITA";

  void Awake() override { Register(); }
  void CambioLingua(std::string_view lingua);
  void Inflazione(float quantita);
  std::string TraduzioneOccasionale(std::string_view stringa) const;
};

}  // namespace risveglio
