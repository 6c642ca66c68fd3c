// What the rules tell the interface captions: the game's language, whose captions are written
// anew, and the spendthrift level, which raises the decisions' cost captions. The captions'
// component (interfaccia/) answers through `instance`; with none, the captions stay as they are.
#pragma once

#include <string_view>

#include "platform/component.h"

namespace risveglio {

class InterfacciaInLingua : public platform::Registered<InterfacciaInLingua> {
 public:
  virtual ~InterfacciaInLingua() = default;

  virtual void CambioLingua(std::string_view lingua) = 0;
  virtual void Inflazione(float quantita) = 0;
};

}  // namespace risveglio
