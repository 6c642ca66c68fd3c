// LinguaInterfaccia: writes the fixed captions of the game screen in the chosen language, and
// the decision costs as the spendthrift trait raises them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/interfaccia_in_lingua.h"
#include "interfaccia/didascalie.h"
#include "platform/component.h"
#include "platform/widgets.h"

namespace risveglio {

class LinguaInterfaccia : public platform::Component,
                          public platform::Registered<LinguaInterfaccia>,
                          public InterfacciaInLingua {
 public:
  // The component's own registration; the rules reach it as their InterfacciaInLingua.
  using Registered<LinguaInterfaccia>::instance;

  std::string language = "ITA";

  // Wired by the scene: the captions a change of language writes; the ambition button, whose
  // caption only shows while no ambition is taken; the cost captions of the decisions panel.
  std::vector<Didascalia> didascalie;
  platform::Label* Ambizione = nullptr;
  platform::Label *SBAR = nullptr, *SCOM = nullptr, *SCOR = nullptr, *SMOV = nullptr,
                  *SVER = nullptr, *SNO = nullptr, *SSPO = nullptr;

  void Awake() override {
    Registered<LinguaInterfaccia>::Register();
    Registered<InterfacciaInLingua>::Register();
  }
  void Describe(platform::Fields& fields) override;

  void CambioLingua(std::string_view lingua) override;
  // Rewrites the cost captions for the spendthrift level `quantita`.
  void Inflazione(float quantita) override;
  // The Italian caption `stringa` in `language`; the empty text for a caption it does not know.
  std::string TraduzioneOccasionale(std::string_view stringa) const;
};

}  // namespace risveglio
